import { useState } from 'react';
import { PrintToolbar } from '../../core/print/PrintToolbar';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { Dialog } from '../../core/ui/Dialog';
import type { Purchase } from '../records/purchase';
import { PurchaseReceiptDocument, type PurchaseReceiptFormat } from './PurchaseReceiptDocument';
import { receiptTexts as texts } from './receiptTexts';
import styles from './PurchaseReceipt.module.css';

export interface PurchaseReceiptDialogProps {
  branding: TenantBranding;
  purchase: Purchase;
  tenantName: string;
  onClose(): void;
}

/** The receipt of a saved purchase, shown on the 80 mm roll first and printable on either paper. */
export function PurchaseReceiptDialog({ branding, purchase, tenantName, onClose }: PurchaseReceiptDialogProps) {
  const [format, setFormat] = useState<PurchaseReceiptFormat>('ticket');
  return (
    <Dialog
      kicker={texts.kicker(texts.formatNames[format])}
      title={texts.title(purchase.number)}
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
      <div className={styles.stage}>
        <PurchaseReceiptDocument branding={branding} purchase={purchase} tenantName={tenantName} format={format} />
      </div>
    </Dialog>
  );
}
