// Calendar dates in Bogota (UTC-5 all year), where the shops are: seeded data is
// dated relative to the day the stand-in starts or resets, so the demo never ages.

// One formatter for every call: reports date tens of thousands of records per answer.
const bogotaDay = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' });

export function bogotaDate(instant) {
  return bogotaDay.format(instant);
}

const dayMs = 24 * 60 * 60 * 1000;

// The instants (milliseconds) a span of Bogota calendar dates covers, from the first date's
// midnight up to, not including, the midnight after the last; an empty end is open.
export function bogotaDaysSpan(from, to) {
  const midnight = (date) => Date.parse(`${date}T00:00:00-05:00`);
  return { start: from ? midnight(from) : -Infinity, end: to ? midnight(to) + dayMs : Infinity };
}

// The Bogota calendar date some days before the instant's (after it for negative days).
export function bogotaDateDaysBefore(instant, days) {
  const noon = new Date(`${bogotaDate(instant)}T12:00:00Z`).getTime() - days * dayMs;
  return new Date(noon).toISOString().slice(0, 10);
}

// A real calendar date written YYYY-MM-DD.
export function isCalendarDate(text) {
  if (typeof text !== 'string' || !/^\d{4}-\d{2}-\d{2}$/.test(text)) return false;
  const day = new Date(`${text}T00:00:00Z`);
  return !Number.isNaN(day.getTime()) && day.toISOString().slice(0, 10) === text;
}
