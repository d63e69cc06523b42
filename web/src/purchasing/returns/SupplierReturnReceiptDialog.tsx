import { useState } from 'react';
import { PrintToolbar } from '../../core/print/PrintToolbar';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { Dialog } from '../../core/ui/Dialog';
import receiptStyles from '../receipt/PurchaseReceipt.module.css';
import { returnVoucherTexts as texts } from './returnTexts';
import { SupplierReturnDocument, type SupplierReturnVoucherFormat } from './SupplierReturnDocument';
import type { SupplierReturn } from './supplierReturnRecords';

export interface SupplierReturnReceiptDialogProps {
  branding: TenantBranding;
  supplierReturn: SupplierReturn;
  tenantName: string;
  onClose(): void;
}

/** The voucher of a recorded return, shown on the 80 mm roll first and printable on either paper. */
export function SupplierReturnReceiptDialog({ branding, supplierReturn, tenantName, onClose }: SupplierReturnReceiptDialogProps) {
  const [format, setFormat] = useState<SupplierReturnVoucherFormat>('ticket');
  return (
    <Dialog
      kicker={texts.kicker(texts.formatNames[format])}
      title={texts.title(supplierReturn.number)}
      closeLabel={texts.close}
      onClose={onClose}
      className={`document-preview-dialog ${receiptStyles.dialog}`}
    >
      <div className={`no-print ${receiptStyles.screenOnly}`}>
        <p>{texts.lead}</p>
        <PrintToolbar
          format={format}
          onFormatChange={(next) => {
            if (next !== 'label') setFormat(next);
          }}
          onClose={onClose}
        />
      </div>
      <div className={receiptStyles.stage}>
        <SupplierReturnDocument branding={branding} supplierReturn={supplierReturn} tenantName={tenantName} format={format} />
      </div>
    </Dialog>
  );
}
