import { formatCop } from '../../../core/money/copFormat';
import type { CashStatus } from '../../../core/records/cashRecords';
import { cashRegisterTexts } from '../cashRegisterTexts';
import styles from './CashCards.module.css';

export interface InitialBalanceCardProps {
  status: CashStatus;
  amountText: string;
  submitting: boolean;
  onAmountText(text: string): void;
  onAuthorize(): void;
}

const texts = cashRegisterTexts.initialBalance;

/**
 * The branch's first balance: editable for whoever the server lets authorise it, a pending
 * notice for everyone else, and once authorised the locked amount.
 */
export function InitialBalanceCard({ status, amountText, submitting, onAmountText, onAuthorize }: InitialBalanceCardProps) {
  if (status.initialBalanceRequired && status.canSetInitialBalance) {
    return (
      <section className={`${styles.card} ${styles.initialBalance}`} data-state="editable">
        <h3>{texts.editableTitle}</h3>
        <p className={styles.muted}>{texts.editableText}</p>
        <label className={styles.label}>
          {texts.inputLabel}
          <span className={styles.moneyInput}>
            <span aria-hidden="true">$</span>
            <input type="number" min={0} value={amountText} disabled={submitting} onChange={(event) => onAmountText(event.target.value)} />
          </span>
        </label>
        <button type="button" className="secondary-button" disabled={submitting} onClick={onAuthorize}>
          {submitting ? texts.submitting : texts.submit}
        </button>
      </section>
    );
  }
  if (status.initialBalanceRequired) {
    return (
      <section className={`${styles.card} ${styles.initialBalance}`} data-state="pending">
        <h3>{texts.pendingTitle}</h3>
        <p className={styles.muted}>{texts.pendingText}</p>
        <span className={styles.tag}>{texts.pendingTag}</span>
      </section>
    );
  }
  if (!status.initialBalanceConfigured) return null;
  return (
    <section className={`${styles.card} ${styles.initialBalance}`} data-state="authorized">
      <h3>{texts.authorizedTitle}</h3>
      <p className={styles.muted}>{texts.authorizedText}</p>
      <strong>{formatCop(status.initialBalanceCop)}</strong>
    </section>
  );
}
