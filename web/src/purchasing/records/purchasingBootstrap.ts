// The purchasing pages' reference data, loaded once per page and reloaded on data changes.
import type { Purchase } from './purchase';
import type { Supplier } from './supplier';

export interface PurchasingProduct {
  id: string;
  name: string;
  reference?: string | null;
  barcode?: string | null;
  /** The last purchase cost. */
  costPriceCop: number;
}

interface PurchasingLocation {
  id: string;
  name: string;
}

export interface PurchasePaymentMethod {
  id: string;
  name: string;
  isDefault?: boolean;
}

export interface PurchasingBootstrap {
  /** By name. */
  suppliers: Supplier[];
  products: PurchasingProduct[];
  /** The first one receives a new purchase unless the operator picks another. */
  locations: PurchasingLocation[];
  paymentMethods: PurchasePaymentMethod[];
  recentPurchases: Purchase[];
}
