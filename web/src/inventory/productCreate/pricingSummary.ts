// The live figures of the product form: the summary line under the prices and each list row's
// profit, both from the net-price arithmetic rounded for display.
import { formatCop } from '../../core/money/copFormat';
import { parseMoneyInput } from '../../core/money/moneyInput';
import { computeNetPricing, finalPriceCop } from '../logic/netPricing';
import type { PriceListRowDraft, ProductFormDraft } from './productFormDraft';
import { productCreateTexts as texts } from './productCreateTexts';

export interface PricingLine {
  text: string;
  /** The profit is below 0. */
  negative: boolean;
}

/** Whole pesos of a money text, 0 when it cannot be read. */
function amountOf(text: string): number {
  const amount = parseMoneyInput(text);
  return Number.isNaN(amount) ? 0 : amount;
}

// Halves go up: Math.round does that for negative figures too (-2.5 → -2).
const roundedPercent = (percent: number) => Math.round(percent) + 0;

export function pricingSummary(draft: ProductFormDraft): PricingLine {
  if (Number.isNaN(parseMoneyInput(draft.salePrice)) || Number.isNaN(parseMoneyInput(draft.costPrice))) {
    return { text: texts.summaryUnreadable, negative: false };
  }
  if (draft.salePrice.trim() === '' || draft.costPrice.trim() === '') return { text: texts.summaryHint, negative: false };
  const sale = amountOf(draft.salePrice);
  const pricing = computeNetPricing(sale, draft.saleIncludesTax, amountOf(draft.costPrice), draft.costIncludesTax, draft.taxRate);
  return {
    text: texts.summary(formatCop(finalPriceCop(sale, draft.saleIncludesTax, draft.taxRate)), formatCop(pricing.profitCop), roundedPercent(pricing.marginPercent)),
    negative: pricing.profitCop < 0,
  };
}

/** A list row's profit with the sale price's VAT inclusion, once its price and the cost are above 0. */
export function rowProfitLine(row: PriceListRowDraft, draft: ProductFormDraft): PricingLine | null {
  const price = amountOf(row.price);
  const cost = amountOf(draft.costPrice);
  if (price <= 0 || cost <= 0) return null;
  const pricing = computeNetPricing(price, draft.saleIncludesTax, cost, draft.costIncludesTax, draft.taxRate);
  return { text: texts.rowProfit(formatCop(pricing.profitCop), roundedPercent(pricing.marginPercent)), negative: pricing.profitCop < 0 };
}
