import type { ComponentType } from 'react';
import type { BillingProfile } from '../../core/records/billingProfile';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { SalesReportSale } from './salesReportRecords';

/** The buyer as the sale's document prints it; a customer record of the commercial bootstrap is one. */
export interface SalesReportCustomer {
  id: string;
  name: string;
  documentNumber: string;
  address: string;
  city: string;
  country: string;
  phone: string;
  email: string;
}

export interface SalesReportPriceList {
  id: string;
  name: string;
}

interface SalesReportSaleDetailProps<Sale extends SalesReportSale> {
  billingProfile?: BillingProfile;
  branding: TenantBranding;
  customer?: SalesReportCustomer;
  onClose(): void;
  sale: Sale;
}

/**
 * What the report takes from the subsystems that themselves read reports: the detail of a sale
 * (selling) and the price lists (inventory). The workspace hands them in, so this folder imports
 * neither.
 */
export interface SalesReportCompanions<Sale extends SalesReportSale> {
  SaleDetailDialog: ComponentType<SalesReportSaleDetailProps<Sale>>;
  listPriceLists(tenantId: string): Promise<readonly SalesReportPriceList[]>;
}
