// The catalogue records as the inventory bootstrap carries them. They live here so that the
// bootstrap can be typed in core; the inventory folder re-exports them as its own.

/** A product's explicit price in one price list. */
interface ProductPrice {
  priceListId: string;
  priceCop: number;
}

export interface PriceList {
  id: string;
  name: string;
  /** The tenant's default list, whose price is the product's `salePriceCop`. */
  isDefault?: boolean;
}

export interface ProductGroup {
  id: string;
  name: string;
}

export interface Product {
  id: string;
  /** 2 to 120 characters. */
  name: string;
  /** The product's own code, different from the barcode; may be empty. */
  reference: string;
  /** Digits; may be empty. */
  barcode: string;
  groupId?: string | null;
  /** The group's name as the catalogue shows it. */
  groupName?: string | null;
  /** VAT percent: 0, 5 or 19. */
  taxRate: number;
  /** Whole pesos; 0 when the operator may not see costs. */
  costPriceCop?: number;
  /** Whole pesos, VAT included: the price of the default list. */
  salePriceCop: number;
  /** Units in all locations, up to 3 decimals. */
  stock: number;
  /** Units per location id, up to 3 decimals; a missing location holds 0. */
  locationStock: Record<string, number>;
  priceLists: ProductPrice[];
  /** Whole units; at or below it the product is to be reordered. */
  lowStockThreshold?: number;
  lastSupplierName?: string | null;
}
