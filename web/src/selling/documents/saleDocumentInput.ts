import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { BillingProfile, DocumentPrintFormat } from '../../settings';
import type { SaleDocumentType } from '../records/invoiceCartLine';
import type { Sale } from '../records/sale';

/** A line as the document prints it; a cart line is one, and so is a line rebuilt from a saved sale. */
export interface SaleDocumentLine {
  product: { id: string; name: string; reference: string; barcode: string; taxRate: number };
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
}

/** The buyer as printed; a customer record is one. */
export interface SaleDocumentCustomer {
  name: string;
  documentNumber: string;
  address: string;
  city: string;
  country: string;
  phone: string;
  email: string;
}

/** Everything the printable document of a sale and its preview show. */
export interface SaleDocumentInput {
  billingProfile: BillingProfile;
  branding: TenantBranding;
  branchName: string;
  locationName: string;
  sellerName: string;
  observations: string;
  /** The name printed after "Pago". */
  paymentMethod: string;
  customer: SaleDocumentCustomer;
  invoiceType: SaleDocumentType;
  lines: readonly SaleDocumentLine[];
  printFormat: DocumentPrintFormat;
  /** The saved sale: its number, date, status, payments and totals are printed as the server recorded them. */
  sale: Sale;
}
