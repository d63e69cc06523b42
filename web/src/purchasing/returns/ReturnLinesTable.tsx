import { formatPurchaseQuantity } from '../logic/purchaseText';
import type { PurchaseLine } from '../records/purchase';
import { cappedReturnQuantity } from './returnQuantities';
import { returnViewTexts as texts } from './returnTexts';
import styles from './SupplierReturns.module.css';

export interface ReturnLinesTableProps {
  lines: readonly PurchaseLine[];
  /** The typed text of each line's field, by line id. */
  quantityTexts: Readonly<Record<string, string>>;
  disabled: boolean;
  onQuantityTextChange(lineId: string, text: string): void;
}

/**
 * The purchase's lines with a field each for the units that go back. A value beyond what the line
 * still allows (or below 0) is replaced at once by the allowed one, so the field shows what will be
 * sent; a partial decimal such as "1." is left as typed.
 */
export function ReturnLinesTable({ lines, quantityTexts, disabled, onQuantityTextChange }: ReturnLinesTableProps) {
  return (
    <table className={styles.lines}>
      <thead>
        <tr>
          {texts.columns.map((column) => (
            <th key={column} scope="col">
              {column}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {lines.map((line) => (
          <tr key={line.id}>
            <td>
              <strong>{line.productName}</strong>
              {line.productReference ? <span className={styles.muted}>{line.productReference}</span> : null}
            </td>
            <td>{formatPurchaseQuantity(line.quantity)}</td>
            <td>{formatPurchaseQuantity(line.returnedQuantity)}</td>
            <td>
              <input
                type="number"
                min={0}
                step={0.001}
                inputMode="decimal"
                aria-label={texts.quantityLabel(line.productName)}
                value={quantityTexts[line.id] ?? '0'}
                disabled={disabled}
                onChange={(event) => {
                  const text = event.target.value;
                  const typed = Number(text);
                  const capped = cappedReturnQuantity(typed, line);
                  onQuantityTextChange(line.id, text === '' || capped === typed ? text : String(capped));
                }}
              />
            </td>
          </tr>
        ))}
      </tbody>
    </table>
  );
}
