import { fromScaled, halfUpDivide, scaledHalfUp } from './exactDecimals';

/** A percent from 0 to 100 in exact hundredths; not a finite number counts as 0. */
export function percentInHundredths(value: number): bigint {
  if (!Number.isFinite(value)) return 0n;
  return scaledHalfUp(Math.min(100, Math.max(0, value)), 2);
}

/** A percent from 0 to 100 with at most two decimals, rounded half up. */
export function clampPercent(value: number): number {
  return fromScaled(percentInHundredths(value), 2);
}

/** The whole-peso discount of an amount kept exactly as units / 10^decimals. */
export function scaledPercentOf(units: bigint, decimals: number, percent: number): bigint {
  return halfUpDivide(units * percentInHundredths(percent), 10n ** BigInt(decimals + 4));
}

/** An amount kept as units / 10^decimals less round(amount × percent / 100); the rest is not rounded. */
export function scaledAmountAfterDiscount(units: bigint, decimals: number, percent: number): number {
  const scale = 10n ** BigInt(decimals);
  return fromScaled(units - scaledPercentOf(units, decimals, percent) * scale, decimals);
}

// Amounts of a sale carry at most the three decimals of a quantity; six leave room to spare.
const amountDecimals = 6;

/** The amount after taking off round(amount × percent / 100); the amount itself is not rounded. */
export function applyPercentDiscount(amount: number, percent: number): number {
  return scaledAmountAfterDiscount(scaledHalfUp(amount, amountDecimals), amountDecimals, percent);
}
