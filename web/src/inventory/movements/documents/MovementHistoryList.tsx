import { useState } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { movementReasonLabel, type InventoryMovement, type InventoryMovementKind } from '../../records/inventoryMovement';
import { costsVisibleIn } from '../logic/movementFilters';
import { formatDateOnly, formatQuantity } from '../logic/movementFormats';
import { movementTexts } from '../logic/movementTexts';
import { MovementDocumentDialog } from './MovementDocumentDialog';
import styles from './MovementDocuments.module.css';

interface MovementHistoryListProps {
  branding: TenantBranding;
  kind: InventoryMovementKind;
  movements: readonly InventoryMovement[];
  tenantName: string;
}

/** Saved movements, one button row each, that open their document. */
export function MovementHistoryList({ branding, kind, movements, tenantName }: MovementHistoryListProps) {
  const [open, setOpen] = useState<InventoryMovement | null>(null);
  if (movements.length === 0) return <p className={styles.historyEmpty}>{movementTexts.historyEmpty}</p>;
  const showValue = costsVisibleIn(movements);
  return (
    <div className={`${styles.history} movement-history`}>
      <div className={styles.historyRow} role="presentation" data-head="true">
        <span>{movementTexts.columnNumber}</span>
        <span>{movementTexts.columnDate}</span>
        <span>{movementTexts.columnLocation}</span>
        <span>{kind === 'entry' ? movementTexts.columnInvoiceOrNote : movementTexts.columnReason}</span>
        <span>{movementTexts.columnUnits}</span>
        {showValue ? <span>{movementTexts.columnValue}</span> : null}
      </div>
      {movements.map((movement) => (
        <button key={movement.id} type="button" className={styles.historyRow} aria-label={movementTexts.openDocument(movement.number)} onClick={() => setOpen(movement)}>
          <strong>{movement.number}</strong>
          <span>{formatDateOnly(movement.effectiveDate)}</span>
          <span>{movement.locationName}</span>
          <span>
            {kind === 'entry' ? movement.invoiceNumber || movementTexts.none : movement.reason ? movementReasonLabel(movement.reason) : movementTexts.none}
            {movement.note ? <small className={styles.muted}>{movement.note}</small> : null}
          </span>
          <span>{formatQuantity(movement.totalQuantity)}</span>
          {showValue ? <span>{formatCop(movement.totalValueCop)}</span> : null}
        </button>
      ))}
      {open ? <MovementDocumentDialog branding={branding} movement={open} tenantName={tenantName} onClose={() => setOpen(null)} /> : null}
    </div>
  );
}
