// How a typed count or a typed denomination total becomes a count.
import { denominationValue } from '../../../core/records/cashCounts';
import { cashRegisterTexts } from '../cashRegisterTexts';
import { denominationLabel } from './denominations';

const maximumCount = 10_000;
const maximumTotalDigits = 10;

/** The integer part of what was typed (0 when empty or not a number), clamped to 0 … 10000. */
export function countFromTyped(typed: string | number): number {
  const number = typeof typed === 'number' ? typed : Number(typed.trim() || 0);
  if (Number.isNaN(number)) return 0;
  return Math.min(maximumCount, Math.max(0, Math.trunc(number)));
}

export function stepCount(count: number, delta: 1 | -1): number {
  return countFromTyped(count + delta);
}

/** The total field keeps digits only, at most ten of them. */
export function totalFieldDigits(text: string): string {
  return text.replace(/\D/g, '').slice(0, maximumTotalDigits);
}

export type TotalCommit = { count: number } | { error: string };

/** A typed total counts total ÷ value pieces when it is a whole multiple of the denomination. */
export function commitDenominationTotal(key: string, text: string): TotalCommit {
  const value = denominationValue(key);
  const trimmed = text.trim();
  const total = trimmed === '' ? 0 : /^\d+$/.test(trimmed) ? Number(trimmed) : Number.NaN;
  if (!Number.isSafeInteger(total) || total % value !== 0) {
    return { error: cashRegisterTexts.counter.notMultiple(denominationLabel(value)) };
  }
  return { count: countFromTyped(total / value) };
}
