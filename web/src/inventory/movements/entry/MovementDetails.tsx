import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import { inventoryExitReasons, movementReasonLabels, type InventoryMovementKind } from '../../records/inventoryMovement';
import { earliestMovementDate, localTomorrow } from '../logic/movementFormats';
import { movementTexts } from '../logic/movementTexts';
import styles from './MovementEntry.module.css';
import { DateInput } from '../../../core/ui';

interface MovementDetailsProps {
  kind: InventoryMovementKind;
  locations: readonly CatalogOption[];
  locationId: string;
  invoiceNumber: string;
  reason: string;
  effectiveDate: string;
  onLocation(id: string): void;
  onInvoiceNumber(text: string): void;
  onReason(code: string): void;
  onEffectiveDate(date: string): void;
}

/** Where the goods come in or go out, the supplier invoice or the reason, and the date. */
export function MovementDetails(props: MovementDetailsProps) {
  const { kind, locations, locationId, invoiceNumber, reason, effectiveDate } = props;
  return (
    <section className={`${styles.card} ${styles.details}`} aria-labelledby="movement-details-heading">
      <h2 id="movement-details-heading">{movementTexts.detailsHeading}</h2>
      <fieldset className={styles.locations}>
        <legend>{movementTexts.locationLegend(kind)}</legend>
        {locations.map((location) => (
          <label key={location.id} className={styles.locationOption}>
            <input type="radio" name={`movement-location-${kind}`} value={location.id} checked={location.id === locationId} onChange={() => props.onLocation(location.id)} />
            {location.name}
          </label>
        ))}
      </fieldset>
      {kind === 'entry' ? (
        <label className={styles.detailField}>
          {movementTexts.invoiceLabel}
          <input type="text" maxLength={60} placeholder={movementTexts.invoicePlaceholder} value={invoiceNumber} onChange={(event) => props.onInvoiceNumber(event.target.value)} />
        </label>
      ) : (
        <label className={styles.detailField}>
          {movementTexts.reasonLabel}
          <select value={reason} onChange={(event) => props.onReason(event.target.value)}>
            {inventoryExitReasons.map((code) => (
              <option key={code} value={code}>
                {movementReasonLabels[code]}
              </option>
            ))}
          </select>
        </label>
      )}
      <label className={styles.detailField}>
        {movementTexts.dateLabel(kind)}
        <DateInput required min={earliestMovementDate} max={localTomorrow()} value={effectiveDate} onChange={(date) => props.onEffectiveDate(date)} />
      </label>
    </section>
  );
}
