// The reference data of the sale screen: both bootstraps as the screen reads them, and the
// legacy customers of the legacy-data tenant merged over the commercial ones.
import { mergeLegacyCustomers } from '../../cash';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import type { CatalogOption, CommercialBootstrap, InventoryBootstrap } from '../../core/records/bootstrapRecords';
import type { InvoicePriceRule } from '../../settings';
import type { Customer } from '../records/customer';
import type { PriceList, Product } from '../../inventory';

export interface SaleCommercialData extends Omit<CommercialBootstrap, 'customers' | 'invoicePriceRules'> {
  customers: Customer[];
  invoicePriceRules: InvoicePriceRule[];
}

export interface SaleInventoryData extends Omit<InventoryBootstrap, 'products' | 'priceLists'> {
  products: Product[];
  locations: CatalogOption[];
  priceLists: PriceList[];
}

function commercialOf(bootstrap: CommercialBootstrap): SaleCommercialData {
  return {
    ...bootstrap,
    customers: bootstrap.customers as Customer[],
    invoicePriceRules: (bootstrap.invoicePriceRules ?? []) as InvoicePriceRule[],
  };
}

function inventoryOf(bootstrap: InventoryBootstrap): SaleInventoryData {
  return { ...bootstrap, products: bootstrap.products as Product[], priceLists: bootstrap.priceLists as PriceList[] };
}

export async function loadSaleCommercialData(tenantId: string): Promise<SaleCommercialData> {
  return commercialOf(await loadCommercialBootstrap(tenantId));
}

export async function loadSaleInventoryData(tenantId: string, options: { force?: boolean } = {}): Promise<SaleInventoryData> {
  return inventoryOf(await loadInventoryBootstrap(tenantId, options));
}

/** The customers with the legacy ones merged in; a failed merge means no legacy customers. */
export async function withLegacyCustomers(tenantId: string, customers: Customer[]): Promise<Customer[]> {
  try {
    return await mergeLegacyCustomers(tenantId, customers);
  } catch {
    return customers;
  }
}
