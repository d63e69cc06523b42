import type { PriceRuleDerivation } from './priceRuleDerivation';
import { priceRuleTexts } from './rulesTexts';

/** The status lines under the form: what a run would touch, or why no rule can be made yet. */
export function priceRuleNotes(derivation: PriceRuleDerivation, productCount: number): string[] {
  const notes: string[] = [];
  if (derivation.allProducts) notes.push(priceRuleTexts.allProductsNote(derivation.eligibleProducts.length));
  if (productCount === 0) notes.push(priceRuleTexts.noProductsNote);
  if (derivation.product && derivation.candidates.length < 2) notes.push(priceRuleTexts.singleListNote);
  return notes;
}
