// The tenant's rules for sale lines, as the commercial bootstrap carries them.

/**
 * How adding a product already on a sale is handled: "merge" (the normal value) adds its units to
 * that line and never puts the product on the invoice under a second list; "separate" makes a new line.
 */
export type RepeatedProductLineBehavior = 'merge' | 'separate';

/** A volume rule: one line of the product holding minimumQuantity units or more on the source list switches to the target list. */
export interface InvoicePriceRule {
  /** Absent in a request that creates the rule. */
  id?: string;
  productId: string;
  sourcePriceListId: string;
  targetPriceListId: string;
  /** Whole units, 1 to 1,000,000. */
  minimumQuantity: number;
  /** Paused rules are kept but never apply. */
  active: boolean;
}
