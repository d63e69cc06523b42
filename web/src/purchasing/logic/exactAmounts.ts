// Quantities, costs and rates carry at most 3 decimals, so each is held as an integer of
// thousandths: products and sums stay exact (0.7 × 90 is 63, not 62.99999999999999) and every
// rounding is a half-up rounding of an exact value. BigInt keeps large products exact too.

/** The value in thousandths (1.14 gives 1140n); a value that is not a number counts as 0. */
export function thousandths(value: number): bigint {
  return Number.isFinite(value) ? BigInt(Math.round(value * 1000)) : 0n;
}

/** numerator / denominator rounded half up, for a numerator of 0 or more. */
export function roundHalfUp(numerator: bigint, denominator: bigint): number {
  return Number((2n * numerator + denominator) / (2n * denominator));
}

/** numerator / denominator as the nearest number. */
export function toNumber(numerator: bigint, denominator: bigint): number {
  return Number(numerator) / Number(denominator);
}
