const isoDate = /^\d{4}-\d{2}-\d{2}$/;

// The date must read back the same: the engine would roll 2026-02-31 over to March 3.
function isCalendarDate(value: string): boolean {
  if (!isoDate.test(value)) return false;
  const instant = new Date(`${value}T12:00:00Z`);
  return !Number.isNaN(instant.getTime()) && instant.toISOString().slice(0, 10) === value;
}

export interface ReportPeriod {
  from: string;
  to: string;
}

/**
 * The period after one of its dates is typed: "Hasta" never after today nor before "Desde",
 * "Desde" never after "Hasta". A value that breaks a bound, or is not a date, leaves the period as
 * it was, so a half-typed date never sends a request.
 */
export function changedPeriod(period: ReportPeriod, field: keyof ReportPeriod, value: string, today: string): ReportPeriod {
  if (!isCalendarDate(value)) return period;
  if (field === 'to' && (value > today || value < period.from)) return period;
  if (field === 'from' && value > period.to) return period;
  return { ...period, [field]: value };
}
