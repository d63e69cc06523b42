// How the movement pages write quantities and calendar dates.

const quantityFormat = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 3 });
const dateOnlyFormat = new Intl.DateTimeFormat('es-CO', { day: '2-digit', month: '2-digit', year: 'numeric', timeZone: 'UTC' });

/** Units with up to 3 decimals, written es-CO ("1.234,5"). */
export function formatQuantity(quantity: number): string {
  return quantityFormat.format(quantity);
}

/** A YYYY-MM-DD date as "dd/mm/yyyy", read in UTC so that no zone moves it to another day. */
export function formatDateOnly(date: string): string {
  const instant = new Date(`${date}T00:00:00Z`);
  return Number.isNaN(instant.getTime()) ? date : dateOnlyFormat.format(instant);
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
