import { bogotaDate } from '../core/dates/bogotaDate';
import { bogotaCalendarParts } from '../core/dates/calendarParts';
import { shortDateTimeText } from '../core/dates/spanishDateTexts';

const dayMs = 86_400_000;

function readableInstant(value: string): Date | undefined {
  const instant = new Date(value);
  return Number.isNaN(instant.getTime()) ? undefined : instant;
}

/**
 * The calendar date (YYYY-MM-DD) a report files a value under: a timestamp is reduced to its
 * Bogota date, anything else keeps its first 10 characters (also an unreadable timestamp).
 */
export function reportDate(value: string | null | undefined): string {
  const text = value ?? '';
  if (text.includes('T')) {
    const instant = readableInstant(text);
    if (instant) return bogotaDate(instant);
  }
  return text.slice(0, 10);
}

/** Whether the value's report date falls within the bounds that are given (both inclusive). */
export function inDateRange(value: string | null | undefined, from?: string | null, to?: string | null): boolean {
  const date = reportDate(value);
  if (from && date < from) return false;
  if (to && date > to) return false;
  return true;
}

/** es-CO short date and time in Bogota, e.g. "9/03/26, 11:30 p. m."; empty for a missing or unreadable instant. */
export function reportDateTime(value: string | null | undefined): string {
  const instant = value ? readableInstant(value) : undefined;
  return instant ? shortDateTimeText(bogotaCalendarParts(instant)) : '';
}

function noonUtc(date: string | null | undefined): number {
  return Date.parse(`${reportDate(date)}T12:00:00Z`);
}

/**
 * Whole days from the due date to the cut-off, 0 when the cut-off is not after it. An empty or
 * unreadable date gives 0, so a receivable without a due date is never reported as overdue.
 */
export function daysPastDue(dueDate: string | null | undefined, cutOffDate: string | null | undefined): number {
  const days = Math.floor((noonUtc(cutOffDate) - noonUtc(dueDate)) / dayMs);
  return Number.isFinite(days) && days > 0 ? days : 0;
}

export type AgeingBucket = 'Al día' | '1–30 días' | '31–60 días' | '61–90 días' | 'Más de 90 días';

export function ageingBucket(dueDate: string | null | undefined, cutOffDate: string | null | undefined): AgeingBucket {
  const days = daysPastDue(dueDate, cutOffDate);
  if (days === 0) return 'Al día';
  if (days <= 30) return '1–30 días';
  if (days <= 60) return '31–60 días';
  if (days <= 90) return '61–90 días';
  return 'Más de 90 días';
}
