import type { PriceList, Product } from '../../core/records/catalogRecords';
import type { InvoicePriceRule } from '../../core/records/settingsRecords';
import { priceRuleTexts } from './rulesTexts';

/** The saved rule in place of the one with its id, or appended when the list has none. */
export function upsertPriceRule(rules: readonly InvoicePriceRule[], saved: InvoicePriceRule): InvoicePriceRule[] {
  const index = rules.findIndex((rule) => rule.id !== undefined && rule.id === saved.id);
  return index < 0 ? [...rules, saved] : rules.map((rule, position) => (position === index ? saved : rule));
}

/** The section's badge: how many rules apply now. */
export function activeRulesBadge(rules: readonly InvoicePriceRule[]): string {
  return priceRuleTexts.activeBadge(rules.filter((rule) => rule.active).length);
}

/** How a rule reads in the list; a product or list no longer in the catalogue reads by its role. */
export function describePriceRule(rule: InvoicePriceRule, products: readonly Product[], priceLists: readonly PriceList[]) {
  const listName = (id: string, missing: string) => priceLists.find((list) => list.id === id)?.name ?? missing;
  return {
    productName: products.find((product) => product.id === rule.productId)?.name ?? priceRuleTexts.missingProduct,
    condition: `${rule.minimumQuantity}${priceRuleTexts.orMoreInLine} ${listName(rule.sourcePriceListId, priceRuleTexts.missingSource)} → ${listName(rule.targetPriceListId, priceRuleTexts.missingTarget)}`,
  };
}
