// How many units of a purchase line may still go back. Worked in thousandths, so 3 − 1.1 leaves
// exactly 1.9 and never 1.9000000000000001.
import { thousandths, toNumber } from '../logic/exactAmounts';
import type { PurchaseLine } from '../records/purchase';

/** Bought minus already returned, never below 0. */
export function returnableQuantity(line: Pick<PurchaseLine, 'quantity' | 'returnedQuantity'>): number {
  const left = thousandths(line.quantity) - thousandths(line.returnedQuantity);
  return left > 0n ? toNumber(left, 1000n) : 0;
}

/** The typed quantity kept between 0 and what the line still allows, at 3 decimals at most. */
export function cappedReturnQuantity(typed: number, line: Pick<PurchaseLine, 'quantity' | 'returnedQuantity'>): number {
  const cap = thousandths(returnableQuantity(line));
  const wanted = thousandths(typed);
  if (wanted <= 0n) return 0;
  return toNumber(wanted > cap ? cap : wanted, 1000n);
}
