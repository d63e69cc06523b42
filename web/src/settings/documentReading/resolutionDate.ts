/**
 * A date as resolutions write it ("15/01/2026", "2024-01-15", "1.2.2025") as YYYY-MM-DD, or ''
 * when it is not a real date. A first part above 999 is the year (year-month-day); otherwise the
 * last part is the year (day-month-year). Two-digit years are refused: their century is a guess.
 */
export function resolutionDate(text: string): string {
  const parts = text.split(/[./-]/);
  if (parts.length !== 3 || parts.some((part) => !/^\d+$/.test(part))) return '';
  const [first, month, last] = parts.map(Number);
  const [year, day] = first > 999 ? [first, last] : [last, first];
  if (year < 100 || month < 1 || month > 12 || day < 1) return '';
  const date = new Date(Date.UTC(year, month - 1, day));
  // Date.UTC maps years below 100 to 19xx, which the check above already excludes.
  if (date.getUTCMonth() !== month - 1 || date.getUTCDate() !== day) return '';
  return `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
}
