// The two reference-data loads of a tenant. The commercial lists hold the records of the
// pages that use them and this layer only caches them whole; the inventory one carries the
// catalogue records, which core declares so that every reader shares one shape.
import type { BillingProfile } from './billingProfile';
import type { PriceList, Product, ProductGroup } from './catalogRecords';
import type { CreditSettings, InvoicePriceRule, RepeatedProductLineBehavior } from './settingsRecords';

/** A branch, location, seller or payment method; the default one ("Principal") is preselected, else the first. */
export interface CatalogOption {
  id: string;
  name: string;
  isDefault?: boolean;
}

/** The four catalogues the tenant keeps; also the path segment of their endpoints. */
export type CatalogKind = 'branches' | 'locations' | 'sellers' | 'payment-methods';

/** The default method (else the first) is the cash medium; some others take a role by name (see paymentMethodRoles). */
export type PaymentMethod = CatalogOption;

export interface CommercialBootstrap {
  branches: CatalogOption[];
  sellers: CatalogOption[];
  paymentMethods: PaymentMethod[];
  customers: unknown[];
  /** The server may leave keys out; readers lay it over the defaults. */
  billingProfile: Partial<BillingProfile>;
  /** Absent for a tenant that never set them: readers fall back to the defaults. */
  creditSettings?: CreditSettings;
  invoicePriceRules?: InvoicePriceRule[];
  repeatedProductLineBehavior: RepeatedProductLineBehavior;
}

export interface InventoryBootstrap {
  products: Product[];
  groups: ProductGroup[];
  locations: CatalogOption[];
  priceLists: PriceList[];
  /** False when the operator may not see costs; the costs then read 0. */
  costsVisible: boolean;
}
