// The calendar date and clock of an instant. Colombia's are read from a formatter's parts picked
// by their type: the window's engine (JavaScriptCore with Debian's ICU) orders and joins a locale's
// parts unlike Chromium, so neither a locale's whole pattern nor the parts' positions are relied on.

export interface CalendarParts {
  readonly year: number;
  /** 1 to 12. */
  readonly month: number;
  readonly day: number;
  /** 0 to 23. */
  readonly hour: number;
  readonly minute: number;
  readonly second: number;
}

type ClockPart = 'year' | 'month' | 'day' | 'hour' | 'minute' | 'second';

const bogotaClock = new Intl.DateTimeFormat('en-US', {
  timeZone: 'America/Bogota',
  numberingSystem: 'latn',
  hourCycle: 'h23',
  year: 'numeric',
  month: 'numeric',
  day: 'numeric',
  hour: 'numeric',
  minute: 'numeric',
  second: 'numeric',
});

function partValue(parts: readonly Intl.DateTimeFormatPart[], type: ClockPart): number {
  return Number(parts.find((part) => part.type === type)?.value);
}

/** The instant as read on a clock in Colombia, whatever the device's zone. */
export function bogotaCalendarParts(instant: Date): CalendarParts {
  const parts = bogotaClock.formatToParts(instant);
  return {
    year: partValue(parts, 'year'),
    month: partValue(parts, 'month'),
    day: partValue(parts, 'day'),
    hour: partValue(parts, 'hour'),
    minute: partValue(parts, 'minute'),
    second: partValue(parts, 'second'),
  };
}

/** The instant in UTC: how a calendar date read as "<date>T00:00:00Z" keeps its own day. */
export function utcCalendarParts(instant: Date): CalendarParts {
  return {
    year: instant.getUTCFullYear(),
    month: instant.getUTCMonth() + 1,
    day: instant.getUTCDate(),
    hour: instant.getUTCHours(),
    minute: instant.getUTCMinutes(),
    second: instant.getUTCSeconds(),
  };
}
