// Sale arithmetic in integers: a binary float such as 0.29 or 1.005 is read from its shortest
// decimal text (what the operator typed), so that half-up rounding holds for that decimal.

const shortestDecimalText = /^(\d+)(?:\.(\d+))?(?:e([+-]\d+))?$/;

/**
 * value × 10^decimals, rounded half up, exactly. Meant for the non-negative amounts of a sale;
 * a negative or non-finite value counts as 0.
 */
export function scaledHalfUp(value: number, decimals: number): bigint {
  if (!Number.isFinite(value) || value <= 0) return 0n;
  const parts = shortestDecimalText.exec(String(value));
  if (parts === null) return 0n;
  const [, whole, fraction = '', exponent = '0'] = parts;
  const digits = BigInt(whole + fraction);
  const shift = Number(exponent) - fraction.length + decimals;
  return shift >= 0 ? digits * 10n ** BigInt(shift) : halfUpDivide(digits, 10n ** BigInt(-shift));
}

/** a / b rounded half up, for a ≥ 0 and b > 0. */
export function halfUpDivide(a: bigint, b: bigint): bigint {
  return (2n * a + b) / (2n * b);
}

/** Whole units of a quantity or percent kept in thousandths or hundredths, back as a number. */
export function fromScaled(scaled: bigint, decimals: number): number {
  return Number(scaled) / 10 ** decimals;
}
