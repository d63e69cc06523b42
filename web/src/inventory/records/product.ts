// The catalogue records of the inventory bootstrap: products, their prices per list, and the lists.

/** A product's explicit price in one price list. */
export interface ProductPrice {
  priceListId: string;
  priceCop: number;
}

export interface PriceList {
  id: string;
  name: string;
  isDefault?: boolean;
}

export interface Product {
  id: string;
  name: string;
  /** The product's own code, different from the barcode; may be empty. */
  reference: string;
  /** Digits; may be empty. */
  barcode: string;
  groupId?: string | null;
  groupName?: string | null;
  /** VAT percent: 0, 5 or 19. */
  taxRate: number;
  costPriceCop?: number;
  /** Whole pesos, VAT included: the price of the default list. */
  salePriceCop: number;
  /** Units in all locations, up to 3 decimals. */
  stock: number;
  /** Units per location id, up to 3 decimals. */
  locationStock: Record<string, number>;
  priceLists: ProductPrice[];
  lowStockThreshold?: number;
  lastSupplierName?: string | null;
}
