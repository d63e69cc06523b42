// The draft line of the product entry: the product being chosen with its list, quantity, price and
// discount before it goes into the cart. Every change answers a new draft; the page keeps it.
import type { InvoicePriceRule } from '../../settings';
import type { Product } from '../../inventory';
import { isWithinStock } from './availableStock';
import { clampPercent } from './percent';
import { pickVolumeRulePrice, productListPrice } from './priceChoice';
import type { ProductSearchResult } from './productSearch';
import { cartLineTotal } from './saleAllocation';
import { productPriceRules, type ProductAddition, type SalePriceSettings } from './saleCart';
import { saleEntryMessages } from './saleEntryMessages';
import { parseSaleMoneyInput } from './saleMoneyInput';
import { isValidSaleQuantity } from './saleQuantity';

export interface ProductDraft {
  searchText: string;
  /** Empty when no product is selected. */
  selectedProductId: string;
  /** Index in the search results; −1 for none. */
  highlightedIndex: number;
  /** The list the operator chose; empty means the page's list. */
  draftSourceListId: string;
  /** The list actually applied, after the volume rules. */
  draftPriceListId: string;
  quantity: number;
  unitPriceCop: number;
  /** The price as typed; undefined until the operator types one. */
  priceText?: string;
  priceError: string;
  discountPercent: number;
}

/** Settings of the page that the draft reads. */
export interface DraftSettings extends SalePriceSettings {
  /** The page's price list. */
  pageListId: string;
}

/** A draft change, with the text for the page's message line when it writes one ('' clears it). */
export interface DraftChange {
  draft: ProductDraft;
  message?: string;
}

export function emptyProductDraft(pageListId: string): ProductDraft {
  return {
    searchText: '',
    selectedProductId: '',
    highlightedIndex: -1,
    draftSourceListId: pageListId,
    draftPriceListId: pageListId,
    quantity: 1,
    unitPriceCop: 0,
    priceError: '',
    discountPercent: 0,
  };
}

/** Typing a new search starts the draft line over. */
export function typeSearchText(draft: ProductDraft, searchText: string): ProductDraft {
  return {
    ...draft,
    searchText,
    selectedProductId: '',
    highlightedIndex: -1,
    priceText: undefined,
    priceError: '',
    discountPercent: 0,
    quantity: 1,
    unitPriceCop: 0,
  };
}

/** Moves the highlight to the next (or previous) result that has stock available; it stays at the ends. */
export function moveSearchHighlight(
  draft: ProductDraft,
  results: readonly Pick<ProductSearchResult, 'disabled'>[],
  direction: 'down' | 'up',
): ProductDraft {
  const step = direction === 'down' ? 1 : -1;
  let index = draft.highlightedIndex === -1 ? (direction === 'down' ? 0 : results.length - 1) : draft.highlightedIndex + step;
  while (index >= 0 && index < results.length && results[index].disabled) index += step;
  if (index < 0 || index >= results.length) return draft;
  return { ...draft, highlightedIndex: index };
}

export function clearSearchHighlight(draft: ProductDraft): ProductDraft {
  return { ...draft, highlightedIndex: -1 };
}

/** What Enter in the search field does. */
export type SearchEnterAction<P> =
  | { kind: 'add-exact-match'; product: P }
  | { kind: 'focus-draft-list' }
  | { kind: 'select'; product: P }
  | { kind: 'none' };

export function searchEnterAction<P>(
  draft: ProductDraft,
  exactMatch: P | undefined,
  results: readonly { product: P; disabled: boolean }[],
): SearchEnterAction<P> {
  if (exactMatch !== undefined) return { kind: 'add-exact-match', product: exactMatch };
  if (draft.selectedProductId !== '') return { kind: 'focus-draft-list' };
  const highlighted = draft.highlightedIndex === -1 ? undefined : results[draft.highlightedIndex];
  return highlighted !== undefined && !highlighted.disabled ? { kind: 'select', product: highlighted.product } : { kind: 'none' };
}

/** The list the volume rules start from. */
function draftSourceList(draft: ProductDraft, pageListId: string): string {
  return draft.draftSourceListId || pageListId;
}

function pickForDraft(product: Product, sourceListId: string, quantity: number, settings: DraftSettings) {
  return pickVolumeRulePrice(productPriceRules(product, settings), product.id, sourceListId, quantity);
}

/** A chosen result: one unit at the page's list, or the list a rule gives for one unit. The page clears its message. */
export function selectDraftProduct(draft: ProductDraft, product: Product, settings: DraftSettings): ProductDraft {
  const priceListId = pickForDraft(product, settings.pageListId, 1, settings).priceListId;
  return {
    ...draft,
    searchText: product.name,
    selectedProductId: product.id,
    highlightedIndex: -1,
    discountPercent: 0,
    quantity: 1,
    draftSourceListId: settings.pageListId,
    draftPriceListId: priceListId,
    unitPriceCop: productListPrice(product, priceListId),
    priceText: undefined,
    priceError: '',
  };
}

export function chooseDraftList(
  draft: ProductDraft,
  listId: string,
  product: Product | undefined,
  settings: DraftSettings,
): ProductDraft {
  const chosen = { ...draft, draftSourceListId: listId, priceText: undefined, priceError: '' };
  if (product === undefined) return chosen;
  const priceListId = pickForDraft(product, listId, draft.quantity, settings).priceListId;
  return { ...chosen, draftPriceListId: priceListId, unitPriceCop: productListPrice(product, priceListId) };
}

/** A typed price is replaced only when the volume rule changes the list. */
export function typeDraftQuantity(
  draft: ProductDraft,
  quantity: number,
  product: Product | undefined,
  settings: DraftSettings,
): ProductDraft {
  const typed = { ...draft, quantity };
  if (product === undefined || !isValidSaleQuantity(quantity)) return typed;
  const priceListId = pickForDraft(product, draftSourceList(draft, settings.pageListId), quantity, settings).priceListId;
  if (priceListId === draft.draftPriceListId) return typed;
  return {
    ...typed,
    draftPriceListId: priceListId,
    unitPriceCop: productListPrice(product, priceListId),
    priceText: undefined,
    priceError: '',
  };
}

/** A price that does not read as pesos keeps the previous price and marks the field. */
export function typeDraftPrice(draft: ProductDraft, priceText: string): DraftChange {
  const amount = parseSaleMoneyInput(priceText);
  if (!Number.isInteger(amount)) {
    return {
      draft: { ...draft, priceText, priceError: saleEntryMessages.priceError },
      message: saleEntryMessages.priceNotChanged,
    };
  }
  return { draft: { ...draft, priceText, priceError: '', unitPriceCop: amount }, message: '' };
}

/** The pesos a typed decimal price rounds to, for the field's note; undefined when there is nothing to note. */
export function typedPriceToApply(draft: ProductDraft): number | undefined {
  if (draft.priceText === undefined || !/[.,]/.test(draft.priceText)) return undefined;
  const amount = parseSaleMoneyInput(draft.priceText);
  return Number.isInteger(amount) ? amount : undefined;
}

export function typeDraftDiscount(draft: ProductDraft, discountPercent: number): ProductDraft {
  return { ...draft, discountPercent: clampPercent(discountPercent) };
}

/** The rule that the draft's quantity reaches, for the note under the list. */
export function draftVolumeRule(
  draft: ProductDraft,
  product: Product,
  settings: DraftSettings,
): InvoicePriceRule | undefined {
  return pickForDraft(product, draftSourceList(draft, settings.pageListId), draft.quantity, settings).rule;
}

/** The "Total" preview: the cart's line total of the draft, 0 without a product. */
export function draftPreviewTotal(draft: ProductDraft, product: Product | undefined): number {
  if (product === undefined) return 0;
  return cartLineTotal({ unitPriceCop: draft.unitPriceCop, quantity: draft.quantity, discountPercent: draft.discountPercent });
}

/** A valid quantity within the available stock; otherwise the field shows its note. */
export function isDraftQuantityAcceptable(quantity: number, available: number): boolean {
  return isValidSaleQuantity(quantity) && isWithinStock(quantity, available);
}

/** "+ Agregar" is enabled for a selected product with stock, a readable price and an acceptable quantity. */
export function canAddDraft(draft: ProductDraft, product: Product | undefined, available: number): boolean {
  return product !== undefined && available > 0 && draft.priceError === '' && isDraftQuantityAcceptable(draft.quantity, available);
}

/** The addition "+ Agregar" makes. */
export function draftAddition(draft: ProductDraft, product: Product, pageListId: string): ProductAddition {
  return {
    product,
    quantity: draft.quantity,
    sourcePriceListId: draftSourceList(draft, pageListId),
    unitPriceCop: draft.unitPriceCop,
    discountPercent: draft.discountPercent,
    priceError: draft.priceError !== '',
  };
}

/** A scanned code adds one unit at the page's list price, keeping a merged line's discount. */
export function exactMatchAddition(product: Product, pageListId: string): ProductAddition {
  return { product, quantity: 1, sourcePriceListId: pageListId, unitPriceCop: productListPrice(product, pageListId) };
}
