// The totals of the purchase, the button that validates it, and the form's current message.
import { PurchaseTotalsRows } from '../confirmation/PurchaseTotalsRows';
import type { PurchaseTotals } from '../logic/purchaseTotals';
import { entryTexts } from './entryTexts';
import styles from './PurchaseEntry.module.css';

interface PurchaseSummaryPanelProps {
  lineCount: number;
  totals: PurchaseTotals;
  message: string | null;
  /** A saved purchase whose receipt is closed can be shown again. */
  canShowReceipt: boolean;
  onValidate(): void;
  onShowReceipt(): void;
}

export function PurchaseSummaryPanel({ lineCount, totals, message, canShowReceipt, onValidate, onShowReceipt }: PurchaseSummaryPanelProps) {
  return (
    <aside className={styles.summary} aria-label={entryTexts.summary}>
      <p className={styles.productCount}>{entryTexts.productCount(lineCount)}</p>
      <PurchaseTotalsRows totals={totals} className={styles.totals} />
      <button type="button" className="primary-button" onClick={onValidate}>
        {entryTexts.validate}
      </button>
      <div className={styles.message} role="status">
        {message ? <p>{message}</p> : null}
        {canShowReceipt ? (
          <button type="button" className="secondary-button" onClick={onShowReceipt}>
            {entryTexts.showReceipt}
          </button>
        ) : null}
      </div>
    </aside>
  );
}
