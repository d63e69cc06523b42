import { formatPurchaseCop, formatPurchaseQuantity } from '../logic/purchaseText';
import { returnViewTexts as texts } from './returnTexts';
import type { SupplierReturn } from './supplierReturnRecords';
import styles from './SupplierReturns.module.css';

export interface ReturnHistoryProps {
  returns: readonly SupplierReturn[];
  onOpenVoucher(supplierReturn: SupplierReturn): void;
}

/** The returns already recorded, folded away until asked for; nothing without any. */
export function ReturnHistory({ returns, onOpenVoucher }: ReturnHistoryProps) {
  if (returns.length === 0) return null;
  return (
    <details className={styles.history}>
      <summary>
        <strong>{texts.historyTitle}</strong> <span className={styles.muted}>{texts.historyCount(returns.length)}</span>
      </summary>
      <table className={styles.lines}>
        <thead>
          <tr>
            {texts.historyColumns.map((column) => (
              <th key={column} scope="col">
                {column}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {returns.map((entry) => (
            <tr key={entry.id}>
              <td>{entry.returnedAt}</td>
              <td>
                <button type="button" className={styles.linkButton} onClick={() => onOpenVoucher(entry)}>
                  {texts.openVoucher(entry.number)}
                </button>
              </td>
              <td>{entry.supplierName}</td>
              <td>{formatPurchaseQuantity(entry.totalQuantity)}</td>
              <td>{formatPurchaseCop(entry.totalCop)}</td>
            </tr>
          ))}
        </tbody>
      </table>
    </details>
  );
}
