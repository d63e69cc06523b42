// Which price list, and so which price, a sale line carries.
import type { InvoicePriceRule } from '../../settings';
import type { Product } from '../../inventory';

/** The product's price in that list, else its sale price. */
export function productListPrice(product: Pick<Product, 'priceLists' | 'salePriceCop'>, priceListId: string): number {
  return product.priceLists.find((price) => price.priceListId === priceListId)?.priceCop ?? product.salePriceCop;
}

/**
 * The product's active rules whose two lists both exist (listIds: the inventory's price lists)
 * and both give the product a price.
 */
export function applicablePriceRules(
  rules: readonly InvoicePriceRule[],
  product: Pick<Product, 'id' | 'priceLists'>,
  listIds: readonly string[],
): InvoicePriceRule[] {
  const usable = (listId: string) =>
    listIds.includes(listId) && product.priceLists.some((price) => price.priceListId === listId);
  return rules.filter(
    (rule) =>
      rule.productId === product.id && rule.active && usable(rule.sourcePriceListId) && usable(rule.targetPriceListId),
  );
}

export interface VolumeRulePick {
  /** The rule's target list, or the source list when no rule applies. */
  priceListId: string;
  rule?: InvoicePriceRule;
}

/** The rule from the source list with the largest minimum the quantity reaches; on a tie, the first given. */
export function pickVolumeRulePrice(
  rules: readonly InvoicePriceRule[],
  productId: string,
  sourcePriceListId: string,
  quantity: number,
): VolumeRulePick {
  let picked: InvoicePriceRule | undefined;
  for (const rule of rules) {
    if (!rule.active || rule.productId !== productId || rule.sourcePriceListId !== sourcePriceListId) continue;
    if (rule.minimumQuantity > quantity) continue;
    if (picked === undefined || rule.minimumQuantity > picked.minimumQuantity) picked = rule;
  }
  return picked === undefined ? { priceListId: sourcePriceListId } : { priceListId: picked.targetPriceListId, rule: picked };
}
