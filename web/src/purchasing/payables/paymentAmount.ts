// The amount of a supplier payment: its presets, the field's messages and the texts that follow it.
import { paymentDialogTexts as texts } from './payablesTexts';

export type AmountPreset = 'whole' | 'half' | 'other';

/** Half the balance rounded up, never below one peso. */
export function halfOfBalance(balanceCop: number): number {
  return Math.max(1, Math.round(balanceCop / 2));
}

export function presetAmount(preset: AmountPreset, balanceCop: number): number {
  if (preset === 'whole') return balanceCop;
  return preset === 'half' ? halfOfBalance(balanceCop) : 0;
}

/** "Otro valor" is pressed only while the amount is neither of the others. */
export function isPresetPressed(preset: AmountPreset, amountCop: number, balanceCop: number): boolean {
  if (preset === 'other') return amountCop !== balanceCop && amountCop !== halfOfBalance(balanceCop);
  return amountCop === presetAmount(preset, balanceCop);
}

export function amountProblem(amountCop: number, balanceCop: number): string | null {
  if (!Number.isSafeInteger(amountCop)) return texts.notWholePesos;
  return amountCop > balanceCop ? texts.aboveBalance(balanceCop) : null;
}

export function isPayableAmount(amountCop: number, balanceCop: number): boolean {
  return Number.isSafeInteger(amountCop) && amountCop >= 1 && amountCop <= balanceCop;
}

export function confirmLabel(amountCop: number, saving: boolean): string {
  if (saving) return texts.saving;
  return Number.isSafeInteger(amountCop) && amountCop > 0 ? texts.confirm(amountCop) : texts.checkAmount;
}

export function outcomeLine(amountCop: number, balanceCop: number): string {
  return amountCop === balanceCop ? texts.paidInFull : texts.remaining(Math.max(0, balanceCop - amountCop));
}
