// Typed amounts of the register (base, initial balance, cash put away, extra
// lines) are read as whole pesos, halves rounded up: a fraction of a peso in a
// request would keep a difference from ever reaching 0.
import type { CashAdjustmentLine } from '../../../core/records/cashRecords';

/** Whole pesos of a typed amount, never below 0; 0 when empty or not a number. */
export function wholePesosFromTyped(text: string): number {
  const number = Number(text.trim() || 0);
  if (!Number.isFinite(number)) return 0;
  return Math.max(0, Math.round(number));
}

/** The line "+ Agregar" adds, or null while the concept is shorter than 2 characters or the amount rounds to 0. */
export function adjustmentLineFrom(concept: string, amountText: string): CashAdjustmentLine | null {
  const trimmed = concept.trim();
  const amountCop = wholePesosFromTyped(amountText);
  return trimmed.length >= 2 && amountCop > 0 ? { concept: trimmed, amountCop } : null;
}
