import type { TenantBranding } from '../../core/theme/tenantBranding';
import { VoucherDialog } from '../receipt/VoucherDialog';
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
  return (
    <VoucherDialog texts={texts} number={payment.number} onClose={onClose}>
      {(format) => <SupplierPaymentDocument branding={branding} payment={payment} tenantName={tenantName} format={format} />}
    </VoucherDialog>
  );
}
