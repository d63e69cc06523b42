import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { Purchase } from '../records/purchase';
import { PurchaseReceiptDocument } from './PurchaseReceiptDocument';
import { receiptTexts as texts } from './receiptTexts';
import { VoucherDialog } from './VoucherDialog';

export interface PurchaseReceiptDialogProps {
  branding: TenantBranding;
  purchase: Purchase;
  tenantName: string;
  onClose(): void;
}

/** The receipt of a saved purchase, shown on the 80 mm roll first and printable on either paper. */
export function PurchaseReceiptDialog({ branding, purchase, tenantName, onClose }: PurchaseReceiptDialogProps) {
  return (
    <VoucherDialog texts={texts} number={purchase.number} onClose={onClose}>
      {(format) => <PurchaseReceiptDocument branding={branding} purchase={purchase} tenantName={tenantName} format={format} />}
    </VoucherDialog>
  );
}
