import { PrintPageStyle } from '../../../core/print/PrintPageStyle';
import { TendralPrintFooter } from '../../../core/print/TendralPrintFooter';
import { TicketDocumentHeader } from '../../../core/print/TicketDocumentHeader';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { formatTransferQuantity, formatTransferMoment } from '../logic/transferFormats';
import { formatTransferNumber, transferUnits, type InventoryTransfer } from '../logic/transferRecords';
import { transferTexts } from '../logic/transferTexts';
import styles from '../Transfers.module.css';

interface TransferTicketProps {
  branding: TenantBranding;
  tenantName: string;
  transfer: InventoryTransfer;
}

/** The 80 mm receipt of a transfer: its preview on screen and the only thing printed. */
export function TransferTicket({ branding, tenantName, transfer }: TransferTicketProps) {
  const units = transferUnits(transfer);
  return (
    <article className={`print-document ${styles.ticket}`} data-format="ticket" aria-label={transferTexts.ticketName(transfer.number)}>
      <PrintPageStyle format="ticket" />
      <TicketDocumentHeader branding={branding} tenantName={tenantName} title={transferTexts.ticketTitle} number={formatTransferNumber(transfer.number)} />
      <dl className={styles.ticketContext}>
        <div>
          <dt>{transferTexts.ticketDate}</dt>
          <dd>{formatTransferMoment(transfer.created_at)}</dd>
        </div>
        <div>
          <dt>{transferTexts.ticketOrigin}</dt>
          <dd>{transfer.origin_name}</dd>
        </div>
        <div>
          <dt>{transferTexts.ticketDestination}</dt>
          <dd>{transfer.destination_name}</dd>
        </div>
        {transfer.note ? (
          <div>
            <dt>{transferTexts.ticketNote}</dt>
            <dd>{transfer.note}</dd>
          </div>
        ) : null}
      </dl>
      <ol className={styles.ticketLines}>
        {transfer.lines.map((line) => (
          <li key={line.productId}>
            <strong>{line.productName}</strong>
            <span>{transferTexts.ticketQuantity(line.quantity, formatTransferQuantity(line.quantity))}</span>
            <span>{transferTexts.ticketOriginChange(formatTransferQuantity(line.originBefore), formatTransferQuantity(line.originAfter))}</span>
            <span>{transferTexts.ticketDestinationChange(formatTransferQuantity(line.destinationBefore), formatTransferQuantity(line.destinationAfter))}</span>
          </li>
        ))}
      </ol>
      <footer className={styles.ticketFooter}>
        <p>{transferTexts.ticketCount(transfer.lines.length, units, formatTransferQuantity(units))}</p>
        <p>{transferTexts.ticketResponsible(transfer.created_by ?? '')}</p>
        <p>{transferTexts.ticketClosing}</p>
        <TendralPrintFooter />
      </footer>
    </article>
  );
}
