import { formatCop } from '../../../core/money/copFormat';
import { displayDocumentNumber } from '../../legacyIdentity';
import type { Receivable } from '../../receivableRecord';
import { paymentBehaviorSummary } from '../logic';
import type { CustomerPaymentBehavior } from '../portfolioRecords';
import { portfolioDateText } from './portfolioDates';
import { portfolioTexts } from './portfolioTexts';
import styles from './Portfolio.module.css';

const texts = portfolioTexts.receivables;

function badgeOf(receivable: Receivable): string {
  if (!receivable.dueAt) return texts.badge.undated;
  if (receivable.status === 'overdue') return texts.badge.overdue;
  if (receivable.status === 'due_soon') return texts.badge.due_soon;
  return texts.badge.current;
}

export interface ReceivableRowProps {
  receivable: Receivable;
  behavior: CustomerPaymentBehavior | undefined;
  opening: boolean;
  onViewInvoice(saleId: string): void;
  onCollect(receivable: Receivable): void;
}

/** One open receivable: who owes, when it falls due, what is left and what to do next. */
export function ReceivableRow({ receivable, behavior, opening, onViewInvoice, onCollect }: ReceivableRowProps) {
  return (
    <li className={styles.receivable} data-status={receivable.status}>
      <span className={styles.statusDot} aria-hidden="true" />
      <div className={styles.who}>
        <strong>{receivable.customerName}</strong>
        <span>{texts.documentAndNumber(displayDocumentNumber(receivable.customerDocumentNumber), receivable.saleNumber)}</span>
        <span className={styles.behavior}>{paymentBehaviorSummary(behavior)}</span>
      </div>
      <div className={styles.term}>
        <span className={styles.caption}>{texts.due}</span>
        <strong>{receivable.dueAt ? portfolioDateText(receivable.dueAt) : texts.noDueDate}</strong>
        <span>{receivable.installmentCount > 1 ? texts.installments(receivable.installmentCount) : texts.singlePayment}</span>
      </div>
      <div className={styles.term}>
        <span className={styles.caption}>{texts.balance}</span>
        <strong>{formatCop(receivable.balanceCop)}</strong>
        <span>{receivable.interestCop !== 0 ? texts.interest(formatCop(receivable.interestCop)) : texts.noInterest}</span>
      </div>
      <span className={styles.badge}>{badgeOf(receivable)}</span>
      <div className={styles.rowActions}>
        {receivable.saleId ? (
          <button type="button" className={styles.quietButton} disabled={opening} onClick={() => onViewInvoice(receivable.saleId)}>
            {opening ? texts.openingInvoice : texts.viewInvoice}
          </button>
        ) : (
          <span className={styles.legacyNote}>{texts.legacyBalance(portfolioDateText(receivable.issuedAt))}</span>
        )}
        <button type="button" className={styles.collectButton} onClick={() => onCollect(receivable)}>
          {texts.collect}
        </button>
      </div>
    </li>
  );
}
