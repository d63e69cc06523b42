import type { Product } from '../../inventory';

/** "remittance" carries no VAT; "electronic" extracts the products' VAT from the amount charged. */
export type SaleDocumentType = 'electronic' | 'remittance';

/** One line of the sale screen's cart. */
export interface InvoiceCartLine {
  /** A random UUID. */
  lineId: string;
  product: Product;
  /** Up to 3 decimals. */
  quantity: number;
  /** Whole pesos, VAT included. */
  unitPriceCop: number;
  /** 0 to 100, two decimals. */
  discountPercent: number;
  /** The list whose price the line carries. */
  priceListId: string;
  priceListName: string;
  /** The list the operator chose; volume rules start from it, and merging matches on it. */
  ruleSourcePriceListId: string;
}
