import type { TenantBranding } from '../../core/theme/tenantBranding';
import { VoucherDialog } from '../receipt/VoucherDialog';
import { returnVoucherTexts as texts } from './returnTexts';
import { SupplierReturnDocument } from './SupplierReturnDocument';
import type { SupplierReturn } from './supplierReturnRecords';

export interface SupplierReturnReceiptDialogProps {
  branding: TenantBranding;
  supplierReturn: SupplierReturn;
  tenantName: string;
  onClose(): void;
}

/** The voucher of a recorded return, shown on the 80 mm roll first and printable on either paper. */
export function SupplierReturnReceiptDialog({ branding, supplierReturn, tenantName, onClose }: SupplierReturnReceiptDialogProps) {
  return (
    <VoucherDialog texts={texts} number={supplierReturn.number} onClose={onClose}>
      {(format) => <SupplierReturnDocument branding={branding} supplierReturn={supplierReturn} tenantName={tenantName} format={format} />}
    </VoucherDialog>
  );
}
