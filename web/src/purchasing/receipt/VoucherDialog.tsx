import { useState, type ReactNode } from 'react';
import { PrintToolbar } from '../../core/print/PrintToolbar';
import { Dialog } from '../../core/ui/Dialog';
import type { PurchaseReceiptFormat } from './PurchaseReceiptDocument';
import styles from './PurchaseReceipt.module.css';

/** The texts that name one kind of purchasing voucher in its dialog. */
interface VoucherDialogTexts {
  kicker(formatName: string): string;
  formatNames: Record<PurchaseReceiptFormat, string>;
  title(number: string): string;
  lead: string;
  close: string;
}

export interface VoucherDialogProps {
  texts: VoucherDialogTexts;
  number: string;
  onClose(): void;
  /** The voucher itself, drawn on the paper chosen. */
  children(format: PurchaseReceiptFormat): ReactNode;
}

/** A purchasing voucher (purchase, payment or return), shown on the 80 mm roll first and printable on either paper. */
export function VoucherDialog({ texts, number, onClose, children }: VoucherDialogProps) {
  const [format, setFormat] = useState<PurchaseReceiptFormat>('ticket');
  return (
    <Dialog
      kicker={texts.kicker(texts.formatNames[format])}
      title={texts.title(number)}
      closeLabel={texts.close}
      onClose={onClose}
      className={`document-preview-dialog ${styles.dialog}`}
    >
      <div className={`no-print ${styles.screenOnly}`}>
        <p>{texts.lead}</p>
        <PrintToolbar
          format={format}
          onFormatChange={(next) => {
            if (next !== 'label') setFormat(next);
          }}
          onClose={onClose}
        />
      </div>
      <div className={styles.stage}>{children(format)}</div>
    </Dialog>
  );
}
