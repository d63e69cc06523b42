// Spanish texts built from a count: exactly one takes the singular ("1 línea"), every other count
// the plural ("0 líneas", "2 líneas", "1,5 unidades").
import { formatQuantity } from '../numbers/decimalText';

/** The word for a count: the singular only for exactly 1. */
export function countWord(count: number, singular: string, plural: string): string {
  return count === 1 ? singular : plural;
}

/** The count and its word: "1 línea", "3 líneas". */
export function countText(count: number, singular: string, plural: string): string {
  return `${count} ${countWord(count, singular, plural)}`;
}

/** A stock quantity as it is shown (up to 3 decimals, decimal comma) and its word: "1 unidad", "32,5 unidades". */
export function quantityText(quantity: number, singular: string, plural: string): string {
  const shown = formatQuantity(quantity);
  return `${shown} ${shownCountWord(shown, singular, plural)}`;
}

/** The word after a number already written out ("1", "2,5", "1.234"): the singular only for "1". */
export function shownCountWord(shown: string, singular: string, plural: string): string {
  return shown === '1' ? singular : plural;
}
