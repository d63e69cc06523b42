import { formatCop } from '../../core/money/copFormat';
import { displayDocumentNumber } from '../legacyIdentity';
import type { AdvanceReceiptAllocation } from './advanceLedgerRecords';
import { advanceHistoryTexts as texts } from './advancePageTexts';
import { applicationText } from './advanceHistoryView';
import styles from './AdvancesPage.module.css';

interface AdvanceHistoryRowProps {
  receipt: AdvanceReceiptAllocation;
  showCustomer: boolean;
  open: boolean;
  onToggle(): void;
}

/** One received advance: a row button that opens how it was used or given back. */
export function AdvanceHistoryRow({ receipt, showCustomer, open, onToggle }: AdvanceHistoryRowProps) {
  const { movement } = receipt;
  const detailId = `advance-detail-${movement.id}`;
  return (
    <li className={styles.historyItem}>
      <button type="button" className={styles.historyRow} aria-expanded={open} aria-controls={open ? detailId : undefined} onClick={onToggle}>
        <span className={styles.rowIdentity}>
          <strong>{movement.number ?? movement.id}</strong>
          <span>
            {movement.effectiveOn} · {movement.paymentMethodName ?? ''}
          </span>
          {showCustomer ? (
            <span>
              {movement.customerName} · {displayDocumentNumber(movement.customerDocument)}
            </span>
          ) : null}
        </span>
        <span className={styles.rowFigure}>
          <small>{texts.received}</small>
          {formatCop(movement.amountCop)}
        </span>
        <span className={styles.rowFigure}>
          <small>{texts.applied}</small>
          {formatCop(receipt.appliedCop)}
        </span>
        <span className={styles.rowFigure}>
          <small>{texts.available}</small>
          {formatCop(receipt.availableCop)}
        </span>
      </button>
      {open ? (
        <div id={detailId} className={styles.historyDetail}>
          <p>{texts.detailLine(movement.reference || texts.noReference, formatCop(receipt.refundedCop))}</p>
          <p className={styles.muted}>{texts.sharedBalance}</p>
          {receipt.applications.length === 0 ? (
            <p>{texts.unused}</p>
          ) : (
            <ol className={styles.applications}>
              {receipt.applications.map((application) => (
                <li key={application.movement.id}>
                  {application.movement.effectiveOn} · {applicationText(application)} · {formatCop(application.amountCop)}
                </li>
              ))}
            </ol>
          )}
        </div>
      ) : null}
    </li>
  );
}
