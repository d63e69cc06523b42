// The catalogue records (declared in core so the inventory bootstrap is typed), the product
// VAT rates and the product creation request.
export type { PriceList, Product, ProductGroup } from '../../core/records/catalogRecords';
import type { Product } from '../../core/records/catalogRecords';

/** The product VAT rates in the order they are offered. */
export const productTaxRates = [0, 5, 19] as const;

export type ProductTaxRate = (typeof productTaxRates)[number];

/** "Excluido" for 0, else "Gravado <rate>%". */
export function productTaxRateLabel(rate: number): string {
  return rate === 0 ? 'Excluido' : `Gravado ${rate}%`;
}

/** The body of a new product; optional fields are left out when not set. */
export interface CreateProductRequest {
  barcode?: string;
  reference?: string;
  groupId?: string;
  costPriceCop: number;
  costPriceIncludesTax: boolean;
  lowStockThreshold: number;
  name: string;
  /** One per additional list, in the order the operator added them. */
  priceLists: { priceCop: number; priceListId: string }[];
  salePriceCop: number;
  salePriceIncludesTax: boolean;
  taxRate: ProductTaxRate;
}

export interface CreateProductResponse {
  product: Product;
}
