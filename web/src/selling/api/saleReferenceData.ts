// The reference data of the sale screen: both bootstraps as the screen reads them, and the
// legacy customers of the legacy-data tenant merged over the commercial ones.
import { mergeLegacyCustomers } from '../../cash';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import type { CommercialBootstrap, InventoryBootstrap } from '../../core/records/bootstrapRecords';
import type { InvoicePriceRule } from '../../settings';
import type { Customer } from '../records/customer';

export interface SaleCommercialData extends Omit<CommercialBootstrap, 'customers' | 'invoicePriceRules'> {
  customers: Customer[];
  invoicePriceRules: InvoicePriceRule[];
}

export type SaleInventoryData = InventoryBootstrap;

function commercialOf(bootstrap: CommercialBootstrap): SaleCommercialData {
  return {
    ...bootstrap,
    customers: bootstrap.customers as Customer[],
    invoicePriceRules: (bootstrap.invoicePriceRules ?? []) as InvoicePriceRule[],
  };
}

export async function loadSaleCommercialData(tenantId: string): Promise<SaleCommercialData> {
  return commercialOf(await loadCommercialBootstrap(tenantId));
}

export function loadSaleInventoryData(tenantId: string, options: { force?: boolean } = {}): Promise<SaleInventoryData> {
  return loadInventoryBootstrap(tenantId, options);
}

/** The customers with the legacy ones merged in; a failed merge means no legacy customers. */
export async function withLegacyCustomers(tenantId: string, customers: Customer[]): Promise<Customer[]> {
  try {
    return await mergeLegacyCustomers(tenantId, customers);
  } catch {
    return customers;
  }
}
