// Calendar dates of the closure history: business dates are YYYY-MM-DD days of Colombia.
import { bogotaDate } from '../../../core/dates/bogotaDate';
import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { mediumDateText, monthAndYearText, shortTimeText } from '../../../core/dates/spanishDateTexts';
import type { HistoryAdjustmentRow } from './cashHistoryRecords';

/** The last day of the month of a YYYY-MM or YYYY-MM-DD text. */
export function monthEndDate(monthOrDate: string): string {
  const [year, month] = monthOrDate.split('-').map(Number);
  // Day 0 of the next month is the last day of this one.
  const lastDay = new Date(Date.UTC(year, month, 0)).getUTCDate();
  return `${monthOrDate.slice(0, 7)}-${String(lastDay).padStart(2, '0')}`;
}

export function monthStartDate(monthOrDate: string): string {
  return `${monthOrDate.slice(0, 7)}-01`;
}

/** The day a return or void counts on: its business date, else the Bogota day of its creation. */
export function adjustmentDate(row: Pick<HistoryAdjustmentRow, 'business_date' | 'created_at'>): string {
  return row.business_date || bogotaDate(new Date(row.created_at));
}

/** A business day as a medium es-CO date; read at noon in Bogota so no device zone shifts it. */
export function formatBusinessDate(date: string): string {
  const instant = new Date(`${date}T12:00:00-05:00`);
  return Number.isNaN(instant.getTime()) ? date : mediumDateText(bogotaCalendarParts(instant));
}

/** Hour and two-digit minute of an instant in Bogota; empty for a missing one. */
export function formatShortTime(instant: string | null | undefined): string {
  if (!instant) return '';
  const parsed = new Date(instant);
  return Number.isNaN(parsed.getTime()) ? '' : shortTimeText(bogotaCalendarParts(parsed));
}

/** The long es-CO month and year of a YYYY-MM or YYYY-MM-DD text, e.g. "diciembre de 2026". */
export function formatMonthLabel(monthOrDate: string): string {
  return monthAndYearText(bogotaCalendarParts(new Date(`${monthStartDate(monthOrDate)}T12:00:00-05:00`)));
}
