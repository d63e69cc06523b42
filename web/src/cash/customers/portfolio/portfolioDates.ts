import { bogotaDate } from '../../../core/dates/bogotaDate';
import { bogotaCalendarParts, utcCalendarParts } from '../../../core/dates/calendarParts';
import { mediumDateText } from '../../../core/dates/spanishDateTexts';

const bareDate = /^\d{4}-\d{2}-\d{2}$/;

/**
 * A date of the portfolio as an es-CO medium date. A bare calendar date is already the business
 * day, so it is printed in UTC (no zone moves it); a timestamp is that instant's day in Bogotá.
 * A text that is no date comes back as it is.
 */
export function portfolioDateText(value: string): string {
  const bare = bareDate.test(value);
  const instant = new Date(bare ? `${value}T12:00:00Z` : value);
  if (Number.isNaN(instant.getTime())) return value;
  if (bare && instant.toISOString().slice(0, 10) !== value) return value;
  return mediumDateText(bare ? utcCalendarParts(instant) : bogotaCalendarParts(instant));
}

/** The report's first period: from the first day of the Bogotá month to the Bogotá today. */
export function defaultReportPeriod(today: string = bogotaDate()): { from: string; to: string } {
  return { from: `${today.slice(0, 8)}01`, to: today };
}
