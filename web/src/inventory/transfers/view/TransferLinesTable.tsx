import type { Product } from '../../records/product';
import { formatTransferQuantity } from '../logic/transferFormats';
import { stockAt, type TransferDraftLine } from '../logic/transferLines';
import { fromThousandths, toThousandths } from '../logic/transferQuantity';
import { transferTexts } from '../logic/transferTexts';
import styles from '../Transfers.module.css';

interface TransferLinesTableProps {
  lines: readonly TransferDraftLine[];
  originId: string;
  destinationId: string;
  reviewing: boolean;
  /** False when refused: the field then shows the kept quantity again. */
  onQuantity(product: Product, text: string): boolean;
  onRemove(product: Product): void;
}

/** The draft's lines with the stock each location will keep. */
export function TransferLinesTable({ lines, originId, destinationId, reviewing, onQuantity, onRemove }: TransferLinesTableProps) {
  function commit(field: HTMLInputElement, product: Product, quantity: number) {
    if (field.value === String(quantity)) return;
    if (!onQuantity(product, field.value)) field.value = String(quantity);
  }

  return (
    <table className={styles.lines}>
      <thead>
        <tr>
          <th scope="col">{transferTexts.columnProduct}</th>
          <th scope="col">{transferTexts.columnQuantity}</th>
          <th scope="col">{transferTexts.columnOriginAfter}</th>
          <th scope="col">{transferTexts.columnDestinationAfter}</th>
          <th scope="col">
            <span className="visually-hidden">{transferTexts.columnRemove}</span>
          </th>
        </tr>
      </thead>
      <tbody>
        {lines.map(({ product, quantity }) => {
          const originStock = stockAt(product, originId);
          const moved = toThousandths(quantity);
          return (
            <tr key={product.id}>
              <td>{product.name}</td>
              <td>
                {reviewing ? (
                  formatTransferQuantity(quantity)
                ) : (
                  <input
                    key={quantity}
                    type="number"
                    aria-label={transferTexts.lineQuantity(product.name)}
                    min={0.001}
                    step={0.001}
                    max={originStock}
                    defaultValue={quantity}
                    onBlur={(event) => commit(event.currentTarget, product, quantity)}
                    onKeyDown={(event) => event.key === 'Enter' && commit(event.currentTarget, product, quantity)}
                  />
                )}
              </td>
              <td>{formatTransferQuantity(fromThousandths(toThousandths(originStock) - moved))}</td>
              <td>{formatTransferQuantity(fromThousandths(toThousandths(destinationId ? stockAt(product, destinationId) : 0) + moved))}</td>
              <td>
                {reviewing ? null : (
                  <button type="button" className={styles.remove} aria-label={transferTexts.removeLine(product.name)} onClick={() => onRemove(product)}>
                    ×
                  </button>
                )}
              </td>
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}
