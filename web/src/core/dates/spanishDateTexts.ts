// Dates and times written as Colombian Spanish (es-CO) writes them in Chromium, from calendar parts
// and this table of names: the window's older locale data joins a date and a time, and spaces the
// "p. m.", in another way, and the pages, documents and workbooks must read the same in both.
// Intl's own texts can take over once the window's locale data writes them as Chromium does.
import type { CalendarParts } from './calendarParts';

type Day = Pick<CalendarParts, 'year' | 'month' | 'day'>;
type Clock = Pick<CalendarParts, 'hour' | 'minute'>;

const monthNames = ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'];
const abbreviatedMonthNames = ['ene', 'feb', 'mar', 'abr', 'may', 'jun', 'jul', 'ago', 'sept', 'oct', 'nov', 'dic'];

const twoDigits = (value: number) => String(value).padStart(2, '0');

function monthName(month: number): string {
  return monthNames[month - 1] ?? '';
}

/** "mar", "sept": the month as an abbreviated date writes it. */
export function abbreviatedMonthName(month: number): string {
  return abbreviatedMonthNames[month - 1] ?? '';
}

/** "9/3/2026". */
export function numericDateText({ year, month, day }: Day): string {
  return `${day}/${month}/${year}`;
}

/** "9/03/2026", the medium date. */
export function mediumDateText({ year, month, day }: Day): string {
  return `${day}/${twoDigits(month)}/${year}`;
}

/** "09/03/2026". */
export function twoDigitDateText({ year, month, day }: Day): string {
  return `${twoDigits(day)}/${twoDigits(month)}/${year}`;
}

/** "9 de mar de 2026", or "09 de mar de 2026" with a two-digit day. */
export function abbreviatedDateText({ year, month, day }: Day, { twoDigitDay = false } = {}): string {
  return `${twoDigitDay ? twoDigits(day) : day} de ${abbreviatedMonthName(month)} de ${year}`;
}

/** "marzo de 2026". */
export function monthAndYearText({ year, month }: Pick<CalendarParts, 'year' | 'month'>): string {
  return `${monthName(month)} de ${year}`;
}

function twelveHourClock({ hour }: Pick<CalendarParts, 'hour'>, minutesAndSeconds: string): string {
  return `${hour % 12 || 12}:${minutesAndSeconds} ${hour < 12 ? 'a. m.' : 'p. m.'}`;
}

/** "11:30 p. m.", the short time. */
export function shortTimeText(clock: Clock): string {
  return twelveHourClock(clock, twoDigits(clock.minute));
}

/** "9/03/2026, 11:30 p. m.": the medium date and the short time. */
export function mediumDateTimeText(parts: CalendarParts): string {
  return `${mediumDateText(parts)}, ${shortTimeText(parts)}`;
}

/** "9/03/26, 11:30 p. m.": the short date (two-digit year) and the short time. */
export function shortDateTimeText(parts: CalendarParts): string {
  return `${parts.day}/${twoDigits(parts.month)}/${twoDigits(parts.year % 100)}, ${shortTimeText(parts)}`;
}

/** "9 de marzo de 2026 a las 11:30 p. m.": the long date and the short time. */
export function longDateTimeText(parts: CalendarParts): string {
  return `${parts.day} de ${monthName(parts.month)} de ${parts.year} a las ${shortTimeText(parts)}`;
}

/** "9/3/2026, 11:30:00 p. m.": every field numeric, with seconds. */
export function numericDateTimeText(parts: CalendarParts): string {
  return `${numericDateText(parts)}, ${twelveHourClock(parts, `${twoDigits(parts.minute)}:${twoDigits(parts.second)}`)}`;
}
