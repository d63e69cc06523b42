// The labels of the twelve denominations; the keys and values themselves are the count record's.
export {
  billDenominations,
  coinDenominations,
  countedCashFromCounts,
  denominationValue,
  emptyCashCounts,
} from '../../../core/records/cashCounts';

/** "$50 mil" from 1000 up, "$500" below. */
export function denominationLabel(value: number): string {
  return value >= 1000 ? `$${value / 1000} mil` : `$${value}`;
}

/** The 1,000-peso coin is the only key that is not its value; every value below 1000 is a coin too. */
export function isCoinKey(key: string): boolean {
  return key.startsWith('coin-') || Number(key) < 1000;
}
