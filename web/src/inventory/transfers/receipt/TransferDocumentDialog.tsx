import { useRef, useState } from 'react';
import { printInventoryTicket } from '../../../core/print/printInventoryTicket';
import { PrintToolbar } from '../../../core/print/PrintToolbar';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { Dialog } from '../../../core/ui/Dialog';
import type { InventoryTransfer } from '../logic/transferRecords';
import { transferTexts } from '../logic/transferTexts';
import { TransferTicket } from './TransferTicket';
import styles from '../Transfers.module.css';

interface TransferDocumentDialogProps {
  branding: TenantBranding;
  tenantName: string;
  transfer: InventoryTransfer;
  onClose(): void;
}

/** The receipt of a saved transfer, with its ticket to print. */
export function TransferDocumentDialog({ branding, tenantName, transfer, onClose }: TransferDocumentDialogProps) {
  const [printing, setPrinting] = useState(false);
  const [printError, setPrintError] = useState<string | null>(null);
  const [previewVisible, setPreviewVisible] = useState(true);
  // Set before the next render, so a second click while the print opens starts nothing.
  const printingNow = useRef(false);

  async function print(trigger: HTMLButtonElement) {
    if (printingNow.current) return;
    printingNow.current = true;
    setPrinting(true);
    setPrintError(null);
    try {
      await printInventoryTicket(trigger);
    } catch {
      setPrintError(transferTexts.printFailure);
    } finally {
      printingNow.current = false;
      setPrinting(false);
    }
  }

  return (
    <Dialog
      title={transferTexts.receiptTitle(transfer.number)}
      kicker={transferTexts.receiptKicker}
      closeLabel={transferTexts.closeReceipt}
      onClose={onClose}
      className={styles.receipt}
    >
      <p className="no-print">{transferTexts.receiptText}</p>
      <PrintToolbar
        format="ticket"
        busy={printing}
        onPrint={(trigger) => void print(trigger)}
        onClose={onClose}
        previewVisible={previewVisible}
        onPreviewChange={setPreviewVisible}
      />
      {printError ? (
        <p className="form-message error-message no-print" role="alert">
          {printError}
        </p>
      ) : null}
      <div className={previewVisible ? undefined : styles.previewHidden}>
        <TransferTicket branding={branding} tenantName={tenantName} transfer={transfer} />
      </div>
    </Dialog>
  );
}
