import { copFormatter } from '../../../core/money/copFormat';
import { parseMoneyInput } from '../../../core/money/moneyInput';

/** The key of the entry field's pending text; the lines use their product's id. */
export const draftValueKey = 'draft';

/** A typed value: the whole pesos it reads as, or null when it does not read and stays pending. */
export function readReturnValue(text: string): number | null {
  const value = parseMoneyInput(text);
  return Number.isNaN(value) ? null : value;
}

/** What a value field shows: its pending text as typed, else the value grouped without "$". */
export function shownReturnValue(pendingText: string | undefined, value: number): string {
  return pendingText ?? copFormatter.format(value);
}
