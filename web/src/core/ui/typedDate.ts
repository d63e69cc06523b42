// A calendar date typed as Colombians write it, "dd/mm/aaaa", for fields whose value stays YYYY-MM-DD.
import { isValidIsoDate } from '../dates/isValidIsoDate';

export const typedDatePlaceholder = 'dd/mm/aaaa';

const dayMonthYear = /^(\d{1,2})\/(\d{1,2})\/(\d{4})$/;
const isoDate = /^\d{4}-\d{2}-\d{2}$/;

/** "2026-03-09" as "09/03/2026"; an empty or unreadable value shows nothing. */
export function typedDateText(iso: string): string {
  if (!isValidIsoDate(iso)) return '';
  const [year, month, day] = iso.split('-');
  return `${day}/${month}/${year}`;
}

/**
 * The YYYY-MM-DD of a typed date: "9/3/2026" and "09/03/2026", or a pasted "2026-03-09"; "" while the
 * text is not yet, or not at all, a date that exists.
 */
export function isoOfTypedDate(text: string): string {
  const trimmed = text.trim();
  if (isoDate.test(trimmed)) return isValidIsoDate(trimmed) ? trimmed : '';
  const parts = dayMonthYear.exec(trimmed);
  if (!parts) return '';
  const [, day, month, year] = parts;
  const iso = `${year}-${month!.padStart(2, '0')}-${day!.padStart(2, '0')}`;
  return isValidIsoDate(iso) ? iso : '';
}

/**
 * The text as the operator types it: only digits and "/", a day or a month of two digits followed by
 * its "/" at once, so that "09032026" reads "09/03/2026". A pasted YYYY-MM-DD stays as it is.
 */
export function shapeTypedDate(typed: string, previous: string): string {
  if (isoDate.test(typed.trim())) return typed.trim();
  const pieces = typed.replace(/[^\d/]/g, '').replace(/\/+/g, '/').split('/');
  const shaped: string[] = [];
  let carry = '';
  for (const width of [2, 2, 4]) {
    if (pieces.length === 0 && !carry) break;
    const piece = carry + (pieces.shift() ?? '');
    shaped.push(piece.slice(0, width));
    carry = piece.slice(width);
  }
  const text = shaped.join('/');
  // A slash comes by itself after a complete day or month, only while the text grows.
  const growing = typed.length > previous.length;
  return growing && shaped.length < 3 && shaped.at(-1)?.length === 2 ? `${text}/` : text;
}
