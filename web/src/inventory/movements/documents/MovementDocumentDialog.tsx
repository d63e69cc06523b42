import { useState } from 'react';
import { formatCop } from '../../../core/money/copFormat';
import { printInventoryTicket } from '../../../core/print/printInventoryTicket';
import { PrintToolbar } from '../../../core/print/PrintToolbar';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { Dialog } from '../../../core/ui/Dialog';
import { movementReasonLabel, type InventoryMovement } from '../../records/inventoryMovement';
import { formatQuantity } from '../logic/movementFormats';
import { movementTexts } from '../logic/movementTexts';
import { MovementPlaceRows } from './MovementPlaceRows';
import { MovementTicket } from './MovementTicket';
import styles from './MovementDocuments.module.css';

interface MovementDocumentDialogProps {
  branding: TenantBranding;
  movement: InventoryMovement;
  onClose(): void;
  tenantName: string;
}

/** A saved movement as its numbered document, with the 80 mm ticket to print. */
export function MovementDocumentDialog({ branding, movement, onClose, tenantName }: MovementDocumentDialogProps) {
  const [printing, setPrinting] = useState(false);
  const [printError, setPrintError] = useState<string | null>(null);
  const costsVisible = movement.costsVisible !== false;
  const none = movementTexts.none;

  async function print(trigger: HTMLButtonElement) {
    setPrinting(true);
    setPrintError(null);
    try {
      await printInventoryTicket(trigger);
    } catch {
      setPrintError(movementTexts.printFailure);
    } finally {
      setPrinting(false);
    }
  }

  return (
    <Dialog title={movementTexts.documentTitle(movement.kind, movement.number)} kicker={movementTexts.documentKicker} closeLabel={movementTexts.closeDocument} onClose={onClose} className={styles.documentDialog}>
      <p>{movementTexts.documentText}</p>
      <PrintToolbar format="ticket" busy={printing} onPrint={(trigger) => void print(trigger)} />
      {printError ? (
        <p className="form-message error-message" role="alert">
          {printError}
        </p>
      ) : null}
      <dl className={styles.documentContext}>
        <MovementPlaceRows movement={movement} />
        {movement.kind === 'entry' ? (
          <div>
            <dt>{movementTexts.contextInvoice}</dt>
            <dd>{movement.invoiceNumber || none}</dd>
          </div>
        ) : (
          <div>
            <dt>{movementTexts.contextReason}</dt>
            <dd>{movement.reason ? movementReasonLabel(movement.reason) : none}</dd>
          </div>
        )}
        <div>
          <dt>{movementTexts.contextNote}</dt>
          <dd>{movement.note || none}</dd>
        </div>
      </dl>
      <table className={styles.documentTable}>
        <thead>
          <tr>
            <th scope="col">{movementTexts.columnProduct}</th>
            <th scope="col">{movementTexts.columnReference}</th>
            <th scope="col">{movementTexts.columnAmount}</th>
            {costsVisible ? <th scope="col">{movementTexts.columnUnitCost}</th> : null}
            {costsVisible ? <th scope="col">{movementTexts.columnTotal}</th> : null}
            <th scope="col">{movementTexts.columnBefore}</th>
            <th scope="col">{movementTexts.columnAfter}</th>
          </tr>
        </thead>
        <tbody>
          {movement.lines.map((line) => (
            <tr key={line.lineNumber}>
              <td>
                <strong>{line.productName}</strong>
                <span className={styles.muted}>{line.barcode}</span>
              </td>
              <td>{line.productReference}</td>
              <td>{formatQuantity(line.quantity)}</td>
              {costsVisible ? <td>{formatCop(line.unitCostCop)}</td> : null}
              {costsVisible ? <td>{formatCop(line.totalValueCop)}</td> : null}
              <td>{formatQuantity(line.beforeStock)}</td>
              <td>{formatQuantity(line.afterStock)}</td>
            </tr>
          ))}
        </tbody>
      </table>
      <dl className={styles.documentTotals}>
        <div>
          <dt>{movementTexts.totalProducts}</dt>
          <dd>{movement.lineCount}</dd>
        </div>
        <div>
          <dt>{movementTexts.totalUnits}</dt>
          <dd>{formatQuantity(movement.totalQuantity)}</dd>
        </div>
        {costsVisible ? (
          <div>
            <dt>{movementTexts.totalValue}</dt>
            <dd>{formatCop(movement.totalValueCop)}</dd>
          </div>
        ) : null}
      </dl>
      <MovementTicket branding={branding} movement={movement} tenantName={tenantName} />
    </Dialog>
  );
}
