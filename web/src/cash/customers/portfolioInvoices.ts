import type { ComponentType } from 'react';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { BillingProfile } from '../../core/records/billingProfile';
import type { Customer } from '../customerRecord';

/** The least the portfolio needs to know of a sale: which one it is. */
export interface PortfolioSale {
  id: string;
  customerId: string;
}

export interface InvoiceDialogProps<Sale extends PortfolioSale> {
  billingProfile?: BillingProfile;
  branding: TenantBranding;
  customer?: Customer;
  onClose(): void;
  sale: Sale;
}

/**
 * How the portfolio reads and shows the invoices behind its receivables. Selling owns sales and
 * itself uses this subsystem's customer operations, so the workspace hands these in rather than
 * this folder importing selling.
 */
export interface PortfolioInvoices<Sale extends PortfolioSale> {
  /** The tenant's recent sales (the last 500), kept to open an invoice without a request. */
  listRecentSales(tenantId: string): Promise<readonly Sale[]>;
  getSale(saleId: string, tenantId: string): Promise<Sale>;
  InvoiceDialog: ComponentType<InvoiceDialogProps<Sale>>;
}
