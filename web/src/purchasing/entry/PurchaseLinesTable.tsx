// The lines of the purchase: quantity and cost editable in place, the VAT and the line's total.
import { lineTotalCop } from '../logic/purchaseTotals';
import { formatPurchaseCop } from '../logic/purchaseText';
import type { PurchaseLineDraft } from '../records/purchase';
import { entryTexts } from './entryTexts';
import { LineNumberInput } from './LineNumberInput';
import styles from './PurchaseEntry.module.css';

interface PurchaseLinesTableProps {
  lines: readonly PurchaseLineDraft[];
  onQuantity(productId: string, text: string): void;
  onCost(productId: string, text: string): void;
  onRemove(productId: string): void;
}

export function PurchaseLinesTable({ lines, onQuantity, onCost, onRemove }: PurchaseLinesTableProps) {
  if (lines.length === 0) {
    return (
      <div className={styles.emptyLines}>
        <strong>{entryTexts.emptyLinesTitle}</strong>
        <p>{entryTexts.emptyLinesHint}</p>
      </div>
    );
  }
  return (
    <div className={styles.linesScroll}>
      <table className={styles.lines} aria-label={entryTexts.linesTitle}>
        <thead>
          <tr>
            <th scope="col">{entryTexts.columnProduct}</th>
            <th scope="col">{entryTexts.columnQuantity}</th>
            <th scope="col">{entryTexts.columnCost}</th>
            <th scope="col">{entryTexts.columnTax}</th>
            <th scope="col">{entryTexts.columnTotal}</th>
            <th scope="col">
              <span className="visually-hidden">{entryTexts.removeColumn}</span>
            </th>
          </tr>
        </thead>
        <tbody>
          {lines.map((line) => (
            <tr key={line.productId}>
              <td>
                <strong>{line.name}</strong>
                {line.reference ? <small className={styles.muted}>{line.reference}</small> : null}
              </td>
              <td>
                <LineNumberInput label={entryTexts.lineQuantity(line.name)} value={line.quantity} min={0.001} step={0.001} onChange={(text) => onQuantity(line.productId, text)} />
              </td>
              <td>
                <LineNumberInput label={entryTexts.lineCost(line.name)} value={line.unitCostBeforeTaxCop} min={0} step={1} onChange={(text) => onCost(line.productId, text)} />
              </td>
              <td>{line.taxApplies ? `${line.taxRate}%` : entryTexts.noTax}</td>
              <td>{formatPurchaseCop(lineTotalCop(line))}</td>
              <td>
                <button type="button" className={styles.removeButton} aria-label={entryTexts.removeLine(line.name)} onClick={() => onRemove(line.productId)}>
                  ×
                </button>
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
