// When the sale may go to validation, and the list name the validation shows for the cart.
import { invoiceTexts } from '../invoiceTexts';
import type { InvoiceCartLine } from '../records/invoiceCartLine';
import type { SaleState } from './saleState';

export function canValidateSale(state: SaleState): boolean {
  return Boolean(state.customer && state.branchId && state.locationId && state.sellerId && state.priceListId && state.lines.length > 0);
}

/** "Varias listas" when the lines carry more than one list, else the first line's list. */
export function validationPriceListName(lines: readonly InvoiceCartLine[]): string {
  const names = new Set(lines.map((line) => line.priceListId));
  return names.size > 1 ? invoiceTexts.severalLists : (lines[0]?.priceListName ?? '');
}
