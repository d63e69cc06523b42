// The two reference-data loads of a tenant. The commercial lists hold the records of the
// pages that use them and this layer only caches them whole; the inventory one carries the
// catalogue records, which core declares so that every reader shares one shape.
import type { PriceList, Product, ProductGroup } from './catalogRecords';

export interface CatalogOption {
  id: string;
  name: string;
  isDefault?: boolean;
}

export interface CommercialBootstrap {
  branches: CatalogOption[];
  sellers: CatalogOption[];
  paymentMethods: CatalogOption[];
  customers: unknown[];
  billingProfile: unknown;
  creditSettings?: unknown;
  invoicePriceRules?: unknown[];
  repeatedProductLineBehavior: 'merge' | 'separate';
}

export interface InventoryBootstrap {
  products: Product[];
  groups: ProductGroup[];
  locations: CatalogOption[];
  priceLists: PriceList[];
  /** False when the operator may not see costs; the costs then read 0. */
  costsVisible: boolean;
}
