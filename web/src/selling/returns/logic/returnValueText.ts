import { copFormatter } from '../../../core/money/copFormat';
import { parseMoneyInput } from '../../../core/money/moneyInput';

/** The key of the entry field's pending text; the lines use their product's id. */
export const draftValueKey = 'draft';

// A point followed by one or two digits is a decimal part ("12.5" meant as 12.500), which the shared
// reader would take as grouping; longer runs after a point are a grouped amount being typed.
const decimalPart = /\.\d{1,2}(?!\d)/;

/** A typed value: the whole pesos it reads as, or null when it does not read and stays pending. */
export function readReturnValue(text: string): number | null {
  if (decimalPart.test(text)) return null;
  const value = parseMoneyInput(text);
  return Number.isNaN(value) ? null : value;
}

/** What a value field shows: its pending text as typed, else the value grouped without "$". */
export function shownReturnValue(pendingText: string | undefined, value: number): string {
  return pendingText ?? copFormatter.format(value);
}
