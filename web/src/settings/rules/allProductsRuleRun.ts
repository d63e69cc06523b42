// One rule for every product priced in both lists, saved one request at a time.
import type { Product } from '../../core/records/catalogRecords';
import type { InvoicePriceRule } from '../../core/records/settingsRecords';
import { failureText } from './failureText';
import { priceRuleTexts } from './rulesTexts';

export interface AllProductsRuleRun {
  eligibleProducts: readonly Product[];
  /** Every product of the catalogue, priced in both lists or not. */
  productCount: number;
  /** The rules as they were when the run started; a rule saved during the run is not matched again. */
  existingRules: readonly InvoicePriceRule[];
  sourcePriceListId: string;
  targetPriceListId: string;
  minimumQuantity: number;
  save(rule: InvoicePriceRule): Promise<InvoicePriceRule>;
}

export interface AllProductsRuleOutcome {
  completed: boolean;
  saved: number;
  message: string;
}

/**
 * The same product, source list and minimum select the rule a run updates, so a run repeated
 * after a partial failure updates what it saved instead of adding duplicates. The first failure
 * stops the run.
 */
export async function runAllProductsRule(run: AllProductsRuleRun): Promise<AllProductsRuleOutcome> {
  const existing = [...run.existingRules];
  let saved = 0;
  for (const product of run.eligibleProducts) {
    const match = existing.find(
      (rule) =>
        rule.productId === product.id &&
        rule.sourcePriceListId === run.sourcePriceListId &&
        rule.minimumQuantity === run.minimumQuantity,
    );
    try {
      await run.save({
        active: true,
        ...(match?.id ? { id: match.id } : {}),
        minimumQuantity: run.minimumQuantity,
        productId: product.id,
        sourcePriceListId: run.sourcePriceListId,
        targetPriceListId: run.targetPriceListId,
      });
    } catch (failure) {
      const counted = saved > 0 ? priceRuleTexts.savedBeforeFailure(saved) : '';
      return { completed: false, saved, message: counted + failureText(failure, priceRuleTexts.saveFailed) };
    }
    saved += 1;
  }
  return { completed: true, saved, message: priceRuleTexts.savedForAll(saved, run.productCount - saved) };
}
