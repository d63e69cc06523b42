import { formatCop } from '../../../core/money/copFormat';
import { MoneyField } from '../../../core/ui/MoneyField';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import { formatQuantity, localToday } from '../logic/movementFormats';
import { lineFigures, type LineFigures, type MovementDraftLine } from '../logic/movementLines';
import { movementTexts } from '../logic/movementTexts';
import { sanitizeQuantityText } from '../logic/quantityText';
import styles from './MovementEntry.module.css';
import { DateInput, Table, type TableColumn } from '../../../core/ui';

interface MovementLinesCardProps {
  kind: InventoryMovementKind;
  locationId: string;
  lines: readonly MovementDraftLine[];
  disabled: boolean;
  onChange(productId: string, change: Partial<Omit<MovementDraftLine, 'product'>>): void;
  onRemove(productId: string): void;
}

/** A line with the before, after and totals it makes at the chosen place. */
interface FiguredLine {
  line: MovementDraftLine;
  figures: LineFigures;
}

/** The lines of the movement with their live before, after and totals. */
export function MovementLinesCard({ kind, locationId, lines, disabled, onChange, onRemove }: MovementLinesCardProps) {
  return (
    <section className={`${styles.card} movement-lines-card`} aria-labelledby="movement-lines-heading">
      <h2 id="movement-lines-heading">{movementTexts.linesHeading}</h2>
      <Table
        columns={lineColumns({ kind, disabled, onChange, onRemove })}
        rows={lines.map((line) => ({ line, figures: lineFigures(line, kind, locationId) }))}
        rowKey={({ line }) => line.product.id}
        rowAttributes={({ figures }) => ({ 'data-invalid': figures.invalid || undefined })}
        className={styles.linesTable}
        empty={
          <div className={styles.empty}>
            <strong>{movementTexts.linesEmptyTitle}</strong>
            <p>{movementTexts.linesEmptyText}</p>
          </div>
        }
      />
    </section>
  );
}

function lineColumns({ kind, disabled, onChange, onRemove }: Omit<MovementLinesCardProps, 'lines' | 'locationId'>): TableColumn<FiguredLine>[] {
  const isEntry = kind === 'entry';
  const change = (line: MovementDraftLine, update: Partial<Omit<MovementDraftLine, 'product'>>) => onChange(line.product.id, update);
  return [
    {
      key: 'product',
      header: movementTexts.columnProduct,
      cell: ({ line }) => (
        <>
          <strong>{line.product.name}</strong>
          <span className={styles.muted}>{line.product.reference}</span>
          {isEntry ? (
            <span className={styles.lotFields}>
              <label>
                {movementTexts.lotLabel}
                <input type="text" maxLength={60} placeholder={movementTexts.lotPlaceholder} value={line.lot} disabled={disabled} onChange={(event) => change(line, { lot: event.target.value })} />
              </label>
              <label>
                {movementTexts.expiresLabel}
                <DateInput min={localToday()} value={line.expiresOn} disabled={disabled} onChange={(date) => change(line, { expiresOn: date })} />
              </label>
            </span>
          ) : null}
        </>
      ),
    },
    { key: 'before', header: movementTexts.columnBefore, cell: ({ figures }) => formatQuantity(figures.before), cellAttributes: () => ({ 'data-column': 'before' }) },
    {
      key: 'quantity',
      header: movementTexts.columnQuantity(kind),
      cell: ({ line, figures }) => (
        <input
          className={styles.quantityInput}
          type="text"
          inputMode="decimal"
          autoComplete="off"
          aria-label={movementTexts.quantityName(line.product.name)}
          aria-invalid={figures.invalid || undefined}
          value={line.quantity}
          disabled={disabled}
          onChange={(event) => change(line, { quantity: sanitizeQuantityText(event.target.value) })}
        />
      ),
    },
    {
      key: 'after',
      header: movementTexts.columnAfter,
      cell: ({ figures }) => formatQuantity(figures.after),
      cellAttributes: ({ figures }) => ({ 'data-column': 'after', className: figures.after < 0 ? styles.negative : undefined }),
    },
    {
      key: 'cost',
      header: movementTexts.columnCost,
      cell: ({ line, figures }) =>
        isEntry ? (
          <span className={styles.costBox}>
            <span aria-hidden="true">$</span>
            <MoneyField label={movementTexts.costName(line.product.name)} hideLabel value={line.unitCost} disabled={disabled} onChange={(text) => change(line, { unitCost: text })} />
          </span>
        ) : (
          formatCop(figures.cost)
        ),
    },
    { key: 'total', header: movementTexts.columnTotal, cell: ({ figures }) => formatCop(figures.total), cellAttributes: () => ({ 'data-column': 'total' }) },
    {
      key: 'remove',
      header: null,
      cell: ({ line }) => (
        <button type="button" className={styles.removeButton} aria-label={movementTexts.removeName(line.product.name)} disabled={disabled} onClick={() => onRemove(line.product.id)}>
          ×
        </button>
      ),
    },
  ];
}
