// The dates a question writes out: ISO ones (2026-3-1) first, then day-first ones (1/3/2026),
// each list in the order found; impossible days are left out.
import { realDate } from './calendarDates';

const isoDates = /\b(20\d{2})-(\d{1,2})-(\d{1,2})\b/g;
const dayFirstDates = /\b(\d{1,2})\/(\d{1,2})\/(20\d{2})\b/g;

export function explicitDates(folded: string): string[] {
  const iso = [...folded.matchAll(isoDates)].map(([, year, month, day]) => realDate(Number(year), Number(month), Number(day)));
  const dayFirst = [...folded.matchAll(dayFirstDates)].map(([, day, month, year]) => realDate(Number(year), Number(month), Number(day)));
  return [...iso, ...dayFirst].filter((date): date is string => date !== undefined);
}
