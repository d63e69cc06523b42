// The denominations a cash count holds. The 1,000-peso value exists both as a
// bill ("1000") and as a coin ("coin-1000"); every other key is its value.
import type { CashCounts } from './cashRecords';

export const billDenominations = ['100000', '50000', '20000', '10000', '5000', '2000', '1000'] as const;
export const coinDenominations = ['coin-1000', '500', '200', '100', '50'] as const;
const cashCountKeys: readonly string[] = [...billDenominations, ...coinDenominations];

export function denominationValue(key: string): number {
  return key === 'coin-1000' ? 1000 : Number(key);
}

/** Σ value × count; the one counted-cash figure of the page and of the offline routing. */
export function countedCashFromCounts(counts: CashCounts): number {
  return Object.entries(counts).reduce((total, [key, count]) => total + denominationValue(key) * count, 0);
}

/** A count with every one of the twelve keys, at 0: requests always carry them all. */
export function emptyCashCounts(): CashCounts {
  return Object.fromEntries(cashCountKeys.map((key) => [key, 0]));
}
