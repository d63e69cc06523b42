import { formatCop } from '../../../core/money/copFormat';
import { Dialog } from '../../../core/ui';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { formatSignedCop, type ClosingFigures } from '../logic';
import styles from './CashCards.module.css';

export interface CloseConfirmationDialogProps {
  branchName: string;
  figures: ClosingFigures;
  safeguardedCashCop: number;
  submitting: boolean;
  onCancel(): void;
  onConfirm(): void;
}

const texts = cashRegisterTexts.confirmation;

/** The last look before the closing is sent; Escape closes it except while the closing is on its way. */
export function CloseConfirmationDialog({ branchName, figures, safeguardedCashCop, submitting, onCancel, onConfirm }: CloseConfirmationDialogProps) {
  const destination = figures.bankDepositEnabled ? cashRegisterTexts.nextShift.bankDeposit : cashRegisterTexts.nextShift.otherWithdrawal;
  return (
    <Dialog
      title={texts.title(branchName)}
      kicker={texts.kicker}
      busy={submitting}
      onClose={onCancel}
      footer={
        <>
          <button type="button" className="secondary-button" disabled={submitting} onClick={onCancel}>
            {texts.keepReviewing}
          </button>
          <button type="button" className="primary-button" disabled={submitting} onClick={onConfirm}>
            {submitting ? texts.confirming : texts.confirm}
          </button>
        </>
      }
    >
      <p>{texts.text}</p>
      <dl className={styles.lines}>
        <div>
          <dt>{texts.expected}</dt>
          <dd>{formatCop(figures.expectedCop)}</dd>
        </div>
        <div>
          <dt>{texts.counted}</dt>
          <dd>{formatCop(figures.countedCop)}</dd>
        </div>
        <div>
          <dt>{texts.safeguarded}</dt>
          <dd>{formatCop(safeguardedCashCop)}</dd>
        </div>
        <div className={styles.bold}>
          <dt>{texts.difference}</dt>
          <dd>{formatSignedCop(figures.differenceCop)}</dd>
        </div>
        <div>
          <dt>{texts.base}</dt>
          <dd>{formatCop(figures.baseCop)}</dd>
        </div>
        {figures.withdrawalCop > 0 ? (
          <div className={styles.bold}>
            <dt>{texts.withdrawal}</dt>
            <dd>{formatCop(figures.withdrawalCop)}</dd>
          </div>
        ) : null}
      </dl>
      {figures.withdrawalCop > 0 ? <p>{texts.destination(destination)}</p> : null}
    </Dialog>
  );
}
