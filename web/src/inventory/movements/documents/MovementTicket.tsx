import { formatCop } from '../../../core/money/copFormat';
import { PrintPageStyle } from '../../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../../core/print/TendralPrintFooter';
import { TicketDocumentHeader } from '../../../core/print/TicketDocumentHeader';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { movementReasonLabel, type InventoryMovement } from '../../records/inventoryMovement';
import { formatQuantity } from '../logic/movementFormats';
import { movementTexts } from '../logic/movementTexts';
import { MovementPlaceRows } from './MovementPlaceRows';
import styles from './MovementDocuments.module.css';

interface MovementTicketProps {
  branding: TenantBranding;
  movement: InventoryMovement;
  tenantName: string;
}

/** The 80 mm inventory ticket of a movement: the preview on screen and the only thing printed. */
export function MovementTicket({ branding, movement, tenantName }: MovementTicketProps) {
  const costsVisible = movement.costsVisible !== false;
  return (
    <article className={`print-document ${styles.ticket}`} data-format="ticket" aria-label={movementTexts.ticketName(movement.kind, movement.number)}>
      <PrintPageStyle format="ticket" />
      <TicketDocumentHeader branding={branding} tenantName={tenantName} title={movementTexts.formTitle(movement.kind)} number={movement.number} />
      <dl className={styles.ticketContext}>
        <MovementPlaceRows movement={movement} />
        {movement.kind === 'entry' && movement.invoiceNumber ? (
          <div>
            <dt>{movementTexts.ticketInvoice}</dt>
            <dd>{movement.invoiceNumber}</dd>
          </div>
        ) : null}
        {movement.kind === 'exit' && movement.reason ? (
          <div>
            <dt>{movementTexts.ticketReason}</dt>
            <dd>{movementReasonLabel(movement.reason)}</dd>
          </div>
        ) : null}
        {movement.note ? (
          <div>
            <dt>{movementTexts.ticketNote}</dt>
            <dd>{movement.note}</dd>
          </div>
        ) : null}
      </dl>
      <ol className={styles.ticketLines}>
        {movement.lines.map((line) => (
          <li key={line.lineNumber}>
            <strong>{line.productName}</strong>
            <span>{movementTexts.resultCodes(line.productReference, line.barcode)}</span>
            <span className={styles.ticketAmounts}>
              <span>
                {formatQuantity(line.quantity)}
                {costsVisible ? ` × ${formatCop(line.unitCostCop)}` : ''}
              </span>
              {costsVisible ? <span>{formatCop(line.totalValueCop)}</span> : null}
            </span>
            <span>{movementTexts.ticketStock(formatQuantity(line.beforeStock), formatQuantity(line.afterStock))}</span>
          </li>
        ))}
      </ol>
      <footer className={styles.ticketFooter}>
        <p>{movementTexts.ticketCount(movement.lineCount, formatQuantity(movement.totalQuantity))}</p>
        {costsVisible ? <p className={styles.ticketTotal}>{movementTexts.ticketTotal(formatCop(movement.totalValueCop))}</p> : null}
        <p>{movementTexts.ticketClosing}</p>
        <TendralPrintFooter />
      </footer>
    </article>
  );
}
