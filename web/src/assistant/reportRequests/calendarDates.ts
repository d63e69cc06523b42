// Arithmetic on calendar dates written YYYY-MM-DD, done at noon UTC so no zone shifts a day.
const dayMs = 86_400_000;

function pad(value: number): string {
  return String(value).padStart(2, '0');
}

export function isoDate(year: number, month: number, day: number): string {
  return `${year}-${pad(month)}-${pad(day)}`;
}

/** The date the three numbers name, or undefined when no such day exists (a 30 February). */
export function realDate(year: number, month: number, day: number): string | undefined {
  const noon = new Date(Date.UTC(year, month - 1, day, 12));
  const readsBack = noon.getUTCFullYear() === year && noon.getUTCMonth() === month - 1 && noon.getUTCDate() === day;
  return readsBack ? isoDate(year, month, day) : undefined;
}

export function addDays(date: string, days: number): string {
  return new Date(Date.parse(`${date}T12:00:00Z`) + days * dayMs).toISOString().slice(0, 10);
}

export function lastDayOfMonth(year: number, month: number): number {
  return new Date(Date.UTC(year, month, 0, 12)).getUTCDate();
}

export function dateParts(date: string): { year: number; month: number; day: number } {
  const [year, month, day] = date.split('-').map(Number);
  return { year, month, day };
}
