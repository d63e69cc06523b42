// The latest entries and exits; each opens its numbered document.
import { useState } from 'react';
import { utcCalendarParts } from '../../core/dates/calendarParts';
import { abbreviatedDateText } from '../../core/dates/spanishDateTexts';
import { formatCop } from '../../core/money/copFormat';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { MovementDocumentDialog } from '../movements/documents/MovementDocumentDialog';
import { formatQuantity } from '../movements/logic/movementFormats';
import type { InventoryMovement } from '../records/inventoryMovement';
import { catalogueTexts } from './logic/catalogueTexts';
import styles from './InventoryPage.module.css';

function effectiveDateText(date: string): string {
  const instant = new Date(`${date}T00:00:00Z`);
  return Number.isNaN(instant.getTime()) ? date : abbreviatedDateText(utcCalendarParts(instant), { twoDigitDay: true });
}

interface InventoryLedgerProps {
  movements: readonly InventoryMovement[];
  branding: TenantBranding;
  tenantName: string;
}

export function InventoryLedger({ movements, branding, tenantName }: InventoryLedgerProps) {
  const [open, setOpen] = useState<InventoryMovement | null>(null);
  if (movements.length === 0) return <p className={styles.muted}>{catalogueTexts.emptyLedger}</p>;
  return (
    <>
      <ul className={styles.ledger}>
        {movements.map((movement) => {
          const isEntry = movement.kind === 'entry';
          return (
            <li key={movement.id}>
              <button type="button" className={styles.ledgerButton} aria-label={`Abrir documento ${movement.number}`} onClick={() => setOpen(movement)}>
                <strong>{isEntry ? 'Entrada' : 'Salida'}</strong>
                <span className="mono">{movement.number}</span>
                <span>{effectiveDateText(movement.effectiveDate)}</span>
                <span>{movement.locationName}</span>
                <span>{`${isEntry ? '+' : '−'}${formatQuantity(movement.totalQuantity)}`}</span>
                {movement.costsVisible === false ? null : <span>{formatCop(movement.totalValueCop)}</span>}
              </button>
              {movement.lines.map((line) => (
                <p key={line.lineNumber} className={styles.ledgerLine}>{`${line.productName}: ${formatQuantity(line.beforeStock)} → ${formatQuantity(line.afterStock)}`}</p>
              ))}
              {movement.note ? <p className={styles.ledgerLine}>{`Nota: ${movement.note}`}</p> : null}
            </li>
          );
        })}
      </ul>
      {open ? <MovementDocumentDialog branding={branding} movement={open} tenantName={tenantName} onClose={() => setOpen(null)} /> : null}
    </>
  );
}
