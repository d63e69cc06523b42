// The two reference-data loads of a tenant. Their lists hold the records of the
// pages that use them; this layer only caches them whole.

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
  products: unknown[];
  groups: unknown[];
  locations: CatalogOption[];
  priceLists: unknown[];
  costsVisible: unknown;
}
