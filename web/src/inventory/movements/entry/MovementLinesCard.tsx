import { formatCop } from '../../../core/money/copFormat';
import { MoneyField } from '../../../core/ui/MoneyField';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import { formatQuantity, localToday } from '../logic/movementFormats';
import { lineFigures, type MovementDraftLine } from '../logic/movementLines';
import { movementTexts } from '../logic/movementTexts';
import { sanitizeQuantityText } from '../logic/quantityText';
import styles from './MovementEntry.module.css';
import { DateInput } from '../../../core/ui';

interface MovementLinesCardProps {
  kind: InventoryMovementKind;
  locationId: string;
  lines: readonly MovementDraftLine[];
  disabled: boolean;
  onChange(productId: string, change: Partial<Omit<MovementDraftLine, 'product'>>): void;
  onRemove(productId: string): void;
}

/** The lines of the movement with their live before, after and totals. */
export function MovementLinesCard({ kind, locationId, lines, disabled, onChange, onRemove }: MovementLinesCardProps) {
  const isEntry = kind === 'entry';
  return (
    <section className={`${styles.card} movement-lines-card`} aria-labelledby="movement-lines-heading">
      <h2 id="movement-lines-heading">{movementTexts.linesHeading}</h2>
      {lines.length === 0 ? (
        <div className={styles.empty}>
          <strong>{movementTexts.linesEmptyTitle}</strong>
          <p>{movementTexts.linesEmptyText}</p>
        </div>
      ) : (
        <table className={styles.linesTable}>
          <thead>
            <tr>
              <th scope="col">{movementTexts.columnProduct}</th>
              <th scope="col">{movementTexts.columnBefore}</th>
              <th scope="col">{movementTexts.columnQuantity(kind)}</th>
              <th scope="col">{movementTexts.columnAfter}</th>
              <th scope="col">{movementTexts.columnCost}</th>
              <th scope="col">{movementTexts.columnTotal}</th>
              <th scope="col" aria-hidden="true" />
            </tr>
          </thead>
          <tbody>
            {lines.map((line) => {
              const { product } = line;
              const figures = lineFigures(line, kind, locationId);
              const change = (update: Partial<Omit<MovementDraftLine, 'product'>>) => onChange(product.id, update);
              return (
                <tr key={product.id} data-invalid={figures.invalid || undefined}>
                  <td>
                    <strong>{product.name}</strong>
                    <span className={styles.muted}>{product.reference}</span>
                    {isEntry ? (
                      <span className={styles.lotFields}>
                        <label>
                          {movementTexts.lotLabel}
                          <input type="text" maxLength={60} placeholder={movementTexts.lotPlaceholder} value={line.lot} disabled={disabled} onChange={(event) => change({ lot: event.target.value })} />
                        </label>
                        <label>
                          {movementTexts.expiresLabel}
                          <DateInput min={localToday()} value={line.expiresOn} disabled={disabled} onChange={(date) => change({ expiresOn: date })} />
                        </label>
                      </span>
                    ) : null}
                  </td>
                  <td data-column="before">{formatQuantity(figures.before)}</td>
                  <td>
                    <input
                      className={styles.quantityInput}
                      type="text"
                      inputMode="decimal"
                      autoComplete="off"
                      aria-label={movementTexts.quantityName(product.name)}
                      aria-invalid={figures.invalid || undefined}
                      value={line.quantity}
                      disabled={disabled}
                      onChange={(event) => change({ quantity: sanitizeQuantityText(event.target.value) })}
                    />
                  </td>
                  <td data-column="after" className={figures.after < 0 ? styles.negative : undefined}>
                    {formatQuantity(figures.after)}
                  </td>
                  <td>
                    {isEntry ? (
                      <span className={styles.costBox}>
                        <span aria-hidden="true">$</span>
                        <MoneyField label={movementTexts.costName(product.name)} hideLabel value={line.unitCost} disabled={disabled} onChange={(text) => change({ unitCost: text })} />
                      </span>
                    ) : (
                      formatCop(figures.cost)
                    )}
                  </td>
                  <td data-column="total">{formatCop(figures.total)}</td>
                  <td>
                    <button type="button" className={styles.removeButton} aria-label={movementTexts.removeName(product.name)} disabled={disabled} onClick={() => onRemove(product.id)}>
                      ×
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      )}
    </section>
  );
}
