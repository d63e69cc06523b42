// The download's period: calendar dates in Colombia, from the first of this month to today.
import { bogotaDate } from '../../../core/dates/bogotaDate';

export interface ReportPeriod {
  from: string;
  to: string;
}

export function initialReportPeriod(now: Date = new Date()): ReportPeriod {
  const today = bogotaDate(now);
  return { from: `${today.slice(0, 8)}01`, to: today };
}

/** A typed date is held inside its limits: "Desde" up to "Hasta", "Hasta" from "Desde" up to today. */
export function limitReportPeriod(period: ReportPeriod, today: string): ReportPeriod {
  const to = period.to > today ? today : period.to;
  return { from: period.from > to ? to : period.from, to };
}
