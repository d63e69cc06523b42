// The lines of the purchase: quantity and cost editable in place, the VAT and the line's total.
import { Table, type TableColumn } from '../../core/ui';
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
  const columns: TableColumn<PurchaseLineDraft>[] = [
    {
      key: 'product',
      header: entryTexts.columnProduct,
      cell: (line) => (
        <>
          <strong>{line.name}</strong>
          {line.reference ? <small className={styles.muted}>{line.reference}</small> : null}
        </>
      ),
    },
    {
      key: 'quantity',
      header: entryTexts.columnQuantity,
      cell: (line) => <LineNumberInput label={entryTexts.lineQuantity(line.name)} value={line.quantity} min={0.001} step={0.001} onChange={(text) => onQuantity(line.productId, text)} />,
    },
    {
      key: 'cost',
      header: entryTexts.columnCost,
      cell: (line) => <LineNumberInput label={entryTexts.lineCost(line.name)} value={line.unitCostBeforeTaxCop} min={0} step={1} onChange={(text) => onCost(line.productId, text)} />,
    },
    { key: 'tax', header: entryTexts.columnTax, cell: (line) => (line.taxApplies ? `${line.taxRate}%` : entryTexts.noTax) },
    { key: 'total', header: entryTexts.columnTotal, cell: (line) => formatPurchaseCop(lineTotalCop(line)) },
    {
      key: 'remove',
      header: <span className="visually-hidden">{entryTexts.removeColumn}</span>,
      cell: (line) => (
        <button type="button" className={styles.removeButton} aria-label={entryTexts.removeLine(line.name)} onClick={() => onRemove(line.productId)}>
          ×
        </button>
      ),
    },
  ];
  return (
    <Table
      caption={entryTexts.linesTitle}
      columns={columns}
      rows={lines}
      rowKey={(line) => line.productId}
      boxClassName={styles.linesScroll}
      className={styles.lines}
      empty={
        <div className={styles.emptyLines}>
          <strong>{entryTexts.emptyLinesTitle}</strong>
          <p>{entryTexts.emptyLinesHint}</p>
        </div>
      }
    />
  );
}
