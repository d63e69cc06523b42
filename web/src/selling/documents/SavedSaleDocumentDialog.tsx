import { useState } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { BillingProfile, DocumentPrintFormat } from '../../settings';
import type { Sale } from '../records/sale';
import { savedSaleDocumentInput } from './savedSaleDocument';
import type { SaleDocumentCustomer } from './saleDocumentInput';
import { SaleDocumentPreview } from './SaleDocumentPreview';

export interface SavedSaleDocumentDialogProps {
  billingProfile: BillingProfile;
  branding: TenantBranding;
  /** The customer's record when the caller has it; else the name and document number the sale carries. */
  customer?: SaleDocumentCustomer;
  onClose(): void;
  sale: Sale;
}

/** The document of a sale already saved, to read and reprint; nothing is sent. */
export function SavedSaleDocumentDialog({ billingProfile, branding, customer, onClose, sale }: SavedSaleDocumentDialogProps) {
  const [printFormat, setPrintFormat] = useState<DocumentPrintFormat>(billingProfile.defaultPrintFormat === 'letter' ? 'letter' : 'ticket');
  return (
    <SaleDocumentPreview
      {...savedSaleDocumentInput(sale, { billingProfile, branding, customer, printFormat })}
      onBack={onClose}
      onClose={onClose}
      onPrintFormatChange={setPrintFormat}
    />
  );
}
