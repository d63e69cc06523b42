import { Table, type TableColumn } from '../../core/ui';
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
  const heads = texts.columns;
  const columns: TableColumn<PurchaseLine>[] = [
    {
      key: 'product',
      header: heads.product,
      cell: (line) => (
        <>
          <strong>{line.productName}</strong>
          {line.productReference ? <span className={styles.muted}>{line.productReference}</span> : null}
        </>
      ),
    },
    { key: 'bought', header: heads.bought, cell: (line) => formatPurchaseQuantity(line.quantity) },
    { key: 'returned', header: heads.returned, cell: (line) => formatPurchaseQuantity(line.returnedQuantity) },
    {
      key: 'toReturn',
      header: heads.toReturn,
      cell: (line) => (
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
      ),
    },
  ];
  return <Table columns={columns} rows={lines} rowKey={(line) => line.id} className={styles.lines} />;
}
