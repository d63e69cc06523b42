// What the product form holds while the operator types, its defaults, and the request it becomes.
import { normalizeMoneyInput, parseMoneyInput } from '../../core/money/moneyInput';
import type { CreateProductRequest, ProductTaxRate } from '../records/product';

export interface PriceListRowDraft {
  /** From a counter of the form that only grows, so a removed row's id is never reused. */
  rowId: number;
  priceListId: string;
  /** Money text. */
  price: string;
}

export interface ProductFormDraft {
  name: string;
  salePrice: string;
  saleIncludesTax: boolean;
  costPrice: string;
  costIncludesTax: boolean;
  taxRate: ProductTaxRate;
  detailsOpen: boolean;
  groupId: string;
  priceLists: PriceListRowDraft[];
  reference: string;
  barcode: string;
  lowStockThreshold: string;
}

export const emptyProductDraft: Readonly<ProductFormDraft> = {
  name: '',
  salePrice: '',
  saleIncludesTax: true,
  costPrice: '',
  costIncludesTax: true,
  taxRate: 5,
  detailsOpen: false,
  groupId: '',
  priceLists: [],
  reference: '',
  barcode: '',
  lowStockThreshold: '10',
};

/** Nine rows besides the default list. */
export const maxPriceListRows = 9;

export const moneyFieldMaxLength = 16;
export const alertMaxLength = 7;

/** The barcode as typed with every character that is not a digit removed. */
export function barcodeInput(typed: string): string {
  return typed.replace(/[^0-9]/g, '');
}

/** The alert as typed: read like pesos (grouping points dropped) and cut to 7 characters. */
export function alertInput(typed: string): string {
  return normalizeMoneyInput(typed).slice(0, alertMaxLength);
}

/** The body of the new product; call it only when the draft passes its checks. */
export function createProductRequestOf(draft: ProductFormDraft): CreateProductRequest {
  const reference = draft.reference.trim();
  return {
    ...(draft.barcode ? { barcode: draft.barcode } : {}),
    ...(reference ? { reference } : {}),
    ...(draft.groupId ? { groupId: draft.groupId } : {}),
    costPriceCop: parseMoneyInput(draft.costPrice),
    costPriceIncludesTax: draft.costIncludesTax,
    lowStockThreshold: Number(draft.lowStockThreshold),
    name: draft.name.trim(),
    priceLists: draft.priceLists.map((row) => ({ priceCop: parseMoneyInput(row.price), priceListId: row.priceListId })),
    salePriceCop: parseMoneyInput(draft.salePrice),
    salePriceIncludesTax: draft.saleIncludesTax,
    taxRate: draft.taxRate,
  };
}
