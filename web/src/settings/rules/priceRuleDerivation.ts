// What the price-rule form offers, derived afresh from the product and lists chosen.
import type { PriceList, Product } from '../../core/records/catalogRecords';

/** The product choice that applies one rule to every product priced in both lists. */
export const allProductsChoice = 'all-products';

export const minimumQuantityBounds = { min: 1, max: 1_000_000 } as const;

export interface PriceRuleChoice {
  productId: string;
  sourcePriceListId: string;
  targetPriceListId: string;
}

export interface PriceRuleDerivation {
  allProducts: boolean;
  /** The single product chosen, when one is. */
  product: Product | undefined;
  /** The lists a rule may start from. */
  candidates: PriceList[];
  source: PriceList | undefined;
  targets: PriceList[];
  target: PriceList | undefined;
  /** In the all-products mode, the products priced in both the source and the target list. */
  eligibleProducts: Product[];
}

/** The product's explicit price in the list, when it has one. */
export function productPriceIn(product: Product, priceListId: string): number | undefined {
  return product.priceLists.find((price) => price.priceListId === priceListId)?.priceCop;
}

const hasPriceIn = (product: Product, priceListId: string) => productPriceIn(product, priceListId) !== undefined;

export function derivePriceRule(choice: PriceRuleChoice, products: readonly Product[], priceLists: readonly PriceList[]): PriceRuleDerivation {
  const allProducts = choice.productId === allProductsChoice;
  const product = allProducts ? undefined : products.find((item) => item.id === choice.productId);
  const candidates = allProducts ? [...priceLists] : product ? priceLists.filter((list) => hasPriceIn(product, list.id)) : [];
  const source =
    candidates.find((list) => list.id === choice.sourcePriceListId) ?? candidates.find((list) => list.isDefault) ?? candidates[0];
  const targets = candidates.filter((list) => list !== source);
  const target = targets.find((list) => list.id === choice.targetPriceListId) ?? targets[0];
  const eligibleProducts =
    allProducts && source && target ? products.filter((item) => hasPriceIn(item, source.id) && hasPriceIn(item, target.id)) : [];
  return { allProducts, product, candidates, source, targets, target, eligibleProducts };
}

/** Whether the form describes a rule the server can take. */
export function isCompletePriceRule(derivation: PriceRuleDerivation): boolean {
  const { allProducts, product, source, target, eligibleProducts } = derivation;
  if (!source || !target || source.id === target.id) return false;
  return allProducts ? eligibleProducts.length > 0 : product !== undefined;
}

/** A typed minimum held within the server's limits; anything that is not a number reads 1. */
export function boundMinimumQuantity(typed: string | number): number {
  const value = typeof typed === 'number' ? typed : typed.trim() === '' ? Number.NaN : Number(typed);
  if (!Number.isFinite(value)) return minimumQuantityBounds.min;
  return Math.min(minimumQuantityBounds.max, Math.max(minimumQuantityBounds.min, Math.trunc(value)));
}
