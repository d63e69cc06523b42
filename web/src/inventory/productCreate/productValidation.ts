// The field checks of the product form, computed on every change, and which of their messages
// the form shows before and after a submission.
import { parseMoneyInput } from '../../core/money/moneyInput';
import { isDigitsOnly } from '../logic/netPricing';
import type { ProductFormDraft } from './productFormDraft';
import { productProblemTexts as texts } from './productCreateTexts';

export interface RowProblems {
  list?: string;
  price?: string;
}

export interface ProductProblems {
  name?: string;
  salePrice?: string;
  cost?: string;
  barcode?: string;
  alert?: string;
  /** By row id. */
  rows: Record<number, RowProblems>;
}

const isUnreadable = (text: string) => Number.isNaN(parseMoneyInput(text));
const isEmpty = (text: string) => text.trim() === '';

function salePriceProblem(text: string): string | undefined {
  if (!isEmpty(text) && isUnreadable(text)) return texts.wholePesos;
  if (isEmpty(text) || parseMoneyInput(text) <= 0) return texts.salePriceAboveZero;
  return undefined;
}

function costProblem(text: string): string | undefined {
  if (isEmpty(text)) return texts.costMissing;
  if (isUnreadable(text)) return texts.wholePesos;
  return undefined;
}

function rowProblems(draft: ProductFormDraft): Record<number, RowProblems> {
  const problems: Record<number, RowProblems> = {};
  for (const row of draft.priceLists) {
    const repeated = draft.priceLists.some((other) => other.rowId !== row.rowId && other.priceListId === row.priceListId);
    const list = !row.priceListId ? texts.rowList : repeated ? texts.rowListRepeated : undefined;
    const amount = parseMoneyInput(row.price);
    const price = isEmpty(row.price) || Number.isNaN(amount) || amount <= 0 ? texts.rowPrice : undefined;
    if (list || price) problems[row.rowId] = { ...(list ? { list } : {}), ...(price ? { price } : {}) };
  }
  return problems;
}

export function validateProductDraft(draft: ProductFormDraft): ProductProblems {
  const problems: ProductProblems = { rows: rowProblems(draft) };
  if (draft.name.trim().length < 2) problems.name = texts.name;
  const salePrice = salePriceProblem(draft.salePrice);
  if (salePrice) problems.salePrice = salePrice;
  const cost = costProblem(draft.costPrice);
  if (cost) problems.cost = cost;
  if (draft.barcode !== '' && !isDigitsOnly(draft.barcode)) problems.barcode = texts.barcode;
  if (!isDigitsOnly(draft.lowStockThreshold)) problems.alert = texts.alert;
  return problems;
}

export function hasProblems(problems: ProductProblems): boolean {
  const { rows, ...fields } = problems;
  return Object.values(fields).some(Boolean) || Object.keys(rows).length > 0;
}

/**
 * The messages on screen: the barcode's always; the sale price's and the cost's once submitted or
 * while their text is unreadable; the others once submitted.
 */
export function shownProblems(problems: ProductProblems, draft: ProductFormDraft, submitted: boolean): ProductProblems {
  if (submitted) return problems;
  return {
    rows: {},
    ...(problems.barcode ? { barcode: problems.barcode } : {}),
    ...(problems.salePrice && isUnreadable(draft.salePrice) ? { salePrice: problems.salePrice } : {}),
    ...(problems.cost && isUnreadable(draft.costPrice) ? { cost: problems.cost } : {}),
  };
}
