import { formatPurchaseCop } from '../logic/purchaseText';
import type { WorkingPayable } from './payablesBoardLogic';
import { paidPercent } from './payablesBoardLogic';
import { payablesTexts as texts } from './payablesTexts';
import { dueText, shortDueDate } from './payableUrgency';
import styles from './PayablesBoard.module.css';

/** One open invoice in its urgency's colour, with what was paid of it and the button to pay. */
export function PayableCard({ item, onPay }: { item: WorkingPayable; onPay(): void }) {
  const { payable, urgency } = item;
  const percent = paidPercent(payable);
  return (
    <article className={styles.card} data-urgency={urgency} aria-label={`${payable.supplierName} · ${payable.supplierInvoiceNumber}`}>
      <div className={styles.cardHead}>
        <strong>{payable.supplierName}</strong>
        <span className={styles.due}>{dueText(item.daysUntilDue)}</span>
      </div>
      <p className={styles.detail}>{texts.cardDetail(payable.supplierInvoiceNumber, payable.purchaseNumber, shortDueDate(payable.dueAt))}</p>
      {payable.paidCop > 0 ? (
        <div className={styles.progress}>
          <div className={styles.track} role="progressbar" aria-valuemin={0} aria-valuemax={100} aria-valuenow={Math.round(percent)}>
            <span style={{ width: `${percent}%` }} />
          </div>
          <p>{texts.alreadyPaid(payable.paidCop, payable.originalCop)}</p>
        </div>
      ) : null}
      <div className={styles.cardFoot}>
        <div className={styles.owed}>
          <span>{texts.owed}</span>
          <strong>{formatPurchaseCop(payable.balanceCop)}</strong>
        </div>
        <button type="button" className={`primary-button ${styles.payButton}`} onClick={onPay}>
          <span aria-hidden="true">$</span> {texts.pay}
        </button>
      </div>
    </article>
  );
}
