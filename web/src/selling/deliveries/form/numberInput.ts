import type { KeyboardEvent } from 'react';

/** A number field's value: NaN while it is empty, so a cleared field can be typed again. */
export function numberOf(input: HTMLInputElement): number {
  return input.valueAsNumber;
}

/** What a number field shows for a value held as a number. */
export function shownNumber(value: number): number | '' {
  return Number.isFinite(value) ? value : '';
}

/** Enter moves on along the draft line's walk instead of submitting the form. */
export function enterPressed(event: KeyboardEvent<HTMLInputElement>): boolean {
  if (event.key !== 'Enter') return false;
  event.preventDefault();
  return true;
}

export function focusAndSelect(input: HTMLInputElement | null) {
  input?.focus();
  input?.select();
}
