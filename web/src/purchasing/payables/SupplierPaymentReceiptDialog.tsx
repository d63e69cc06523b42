import { useState } from 'react';
import { PrintToolbar } from '../../core/print/PrintToolbar';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import { Dialog } from '../../core/ui/Dialog';
import type { PurchaseReceiptFormat } from '../receipt/PurchaseReceiptDocument';
import receiptStyles from '../receipt/PurchaseReceipt.module.css';
import type { SupplierPayment } from './payableRecords';
import { paymentVoucherTexts as texts } from './payablesTexts';
import { SupplierPaymentDocument } from './SupplierPaymentDocument';

export interface SupplierPaymentReceiptDialogProps {
  branding: TenantBranding;
  payment: SupplierPayment;
  tenantName: string;
  onClose(): void;
}

/** The disbursement voucher of a supplier payment, shown on the 80 mm roll first. */
export function SupplierPaymentReceiptDialog({ branding, payment, tenantName, onClose }: SupplierPaymentReceiptDialogProps) {
  const [format, setFormat] = useState<PurchaseReceiptFormat>('ticket');
  return (
    <Dialog
      kicker={texts.kicker(texts.formatNames[format])}
      title={texts.title(payment.number)}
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
        <SupplierPaymentDocument branding={branding} payment={payment} tenantName={tenantName} format={format} />
      </div>
    </Dialog>
  );
}
