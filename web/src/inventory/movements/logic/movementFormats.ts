// How the movement pages write quantities and calendar dates.
import { utcCalendarParts } from '../../../core/dates/calendarParts';
import { twoDigitDateText } from '../../../core/dates/spanishDateTexts';

/** Units with up to 3 decimals, written es-CO ("1.234,5"). */
export { formatQuantity } from '../../../core/numbers/decimalText';

/** A YYYY-MM-DD date as "dd/mm/yyyy", read in UTC so that no zone moves it to another day. */
export function formatDateOnly(date: string): string {
  const instant = new Date(`${date}T00:00:00Z`);
  return Number.isNaN(instant.getTime()) ? date : twoDigitDateText(utcCalendarParts(instant));
}

function isoDateOf(day: Date): string {
  const month = String(day.getMonth() + 1).padStart(2, '0');
  return `${day.getFullYear()}-${month}-${String(day.getDate()).padStart(2, '0')}`;
}

/** Today's local calendar date, YYYY-MM-DD. */
export function localToday(now: Date = new Date()): string {
  return isoDateOf(now);
}

/** Tomorrow's local calendar date, YYYY-MM-DD. */
export function localTomorrow(now: Date = new Date()): string {
  const tomorrow = new Date(now.getFullYear(), now.getMonth(), now.getDate() + 1);
  return isoDateOf(tomorrow);
}

/** The earliest effective date a movement may carry. */
export const earliestMovementDate = '2016-01-01';
