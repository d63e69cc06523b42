// @vitest-environment node
// Business dates and their texts must not change with the engine's locale data: the window's
// JavaScriptCore orders a formatter's parts month, day, year and writes "MM/DD/YYYY" even for
// 'en-CA', and spaces "p. m." otherwise. The same table runs against this engine and one like it.

type Helpers = Awaited<ReturnType<typeof loadHelpers>>;

async function loadHelpers() {
  // Fresh modules, so that their formatters are made by whatever `Intl.DateTimeFormat` is now.
  vi.resetModules();
  const [{ bogotaDate }, { bogotaCalendarParts }, texts, { formatBogotaDateTime }] = await Promise.all([
    import('./bogotaDate'),
    import('./calendarParts'),
    import('./spanishDateTexts'),
    import('./bogotaDateTime'),
  ]);
  return { bogotaDate, bogotaCalendarParts, formatBogotaDateTime, ...texts };
}

const RealDateTimeFormat = Intl.DateTimeFormat;
const dateTypes: readonly string[] = ['month', 'day', 'year'];
const clockTypes: readonly string[] = ['hour', 'minute', 'second', 'dayPeriod'];

function joined(parts: readonly Intl.DateTimeFormatPart[], separator: string): Intl.DateTimeFormatPart[] {
  return parts.flatMap((part, index) => (index === 0 ? [part] : [{ type: 'literal', value: separator }, part]));
}

/** Whatever the locale: the clock first, then month/day/year two-digit, as one "MM/DD/YYYY" text. */
class ReorderedDateTimeFormat {
  readonly #real: Intl.DateTimeFormat;

  constructor(locales?: Intl.LocalesArgument, options?: Intl.DateTimeFormatOptions) {
    this.#real = new RealDateTimeFormat(locales, options);
  }

  formatToParts(instant?: Date | number): Intl.DateTimeFormatPart[] {
    const parts = this.#real.formatToParts(instant);
    const clock = joined(parts.filter((part) => clockTypes.includes(part.type)), '\u00a0');
    const date = joined(
      dateTypes.flatMap((type) => parts.filter((part) => part.type === type)).map((part) => ({ ...part, value: part.value.padStart(2, '0') })),
      '/',
    );
    return clock.length > 0 && date.length > 0 ? [...clock, { type: 'literal', value: ', ' }, ...date] : [...clock, ...date];
  }

  format(instant?: Date | number): string {
    return this.formatToParts(instant).map((part) => part.value).join('');
  }

  resolvedOptions(): Intl.ResolvedDateTimeFormatOptions {
    return this.#real.resolvedOptions();
  }
}

interface Case {
  instant: string;
  date: string;
  medium: string;
  short: string;
  long: string;
  numeric: string;
}

const cases: Case[] = [
  {
    instant: '2026-03-10T04:30:00Z', // still the 9th in Bogotá
    date: '2026-03-09',
    medium: '9/03/2026, 11:30 p. m.',
    short: '9/03/26, 11:30 p. m.',
    long: '9 de marzo de 2026 a las 11:30 p. m.',
    numeric: '9/3/2026, 11:30:00 p. m.',
  },
  {
    instant: '2026-03-10T05:00:00Z', // Bogotá's midnight
    date: '2026-03-10',
    medium: '10/03/2026, 12:00 a. m.',
    short: '10/03/26, 12:00 a. m.',
    long: '10 de marzo de 2026 a las 12:00 a. m.',
    numeric: '10/3/2026, 12:00:00 a. m.',
  },
  {
    instant: '2026-01-01T04:59:59Z', // the year's last second there
    date: '2025-12-31',
    medium: '31/12/2025, 11:59 p. m.',
    short: '31/12/25, 11:59 p. m.',
    long: '31 de diciembre de 2025 a las 11:59 p. m.',
    numeric: '31/12/2025, 11:59:59 p. m.',
  },
  {
    instant: '2026-09-05T17:05:09Z', // noon hour
    date: '2026-09-05',
    medium: '5/09/2026, 12:05 p. m.',
    short: '5/09/26, 12:05 p. m.',
    long: '5 de septiembre de 2026 a las 12:05 p. m.',
    numeric: '5/9/2026, 12:05:09 p. m.',
  },
  {
    instant: '2026-12-16T14:00:00Z',
    date: '2026-12-16',
    medium: '16/12/2026, 9:00 a. m.',
    short: '16/12/26, 9:00 a. m.',
    long: '16 de diciembre de 2026 a las 9:00 a. m.',
    numeric: '16/12/2026, 9:00:00 a. m.',
  },
];

function expectTable(helpers: Helpers) {
  for (const { instant, date, medium, short, long, numeric } of cases) {
    const moment = new Date(instant);
    const parts = helpers.bogotaCalendarParts(moment);
    expect({
      date: helpers.bogotaDate(moment),
      medium: helpers.mediumDateTimeText(parts),
      short: helpers.shortDateTimeText(parts),
      long: helpers.longDateTimeText(parts),
      numeric: helpers.formatBogotaDateTime(instant),
    }, instant).toEqual({ date, medium, short, long, numeric });
  }
}

describe('business dates and date texts of Colombia', () => {
  afterEach(() => {
    vi.unstubAllGlobals();
  });

  it('read the calendar of Bogotá, whatever the zone of the device', async () => {
    expectTable(await loadHelpers());
  });

  it('come out the same from an engine that orders and joins the parts otherwise', async () => {
    vi.stubGlobal('Intl', Object.assign(Object.create(Intl) as typeof Intl, { DateTimeFormat: ReorderedDateTimeFormat }));
    const sample = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota', year: 'numeric', month: '2-digit', day: '2-digit' });
    expect(sample.format(new Date('2026-12-16T17:00:00Z'))).toBe('12/16/2026');
    expectTable(await loadHelpers());
  });

  it('write dates without a clock in their fixed forms', async () => {
    const { bogotaCalendarParts, ...texts } = await loadHelpers();
    const parts = bogotaCalendarParts(new Date('2026-09-06T04:30:00Z'));
    expect([
      texts.numericDateText(parts),
      texts.mediumDateText(parts),
      texts.twoDigitDateText(parts),
      texts.abbreviatedDateText(parts),
      texts.abbreviatedDateText(parts, { twoDigitDay: true }),
      texts.monthAndYearText(parts),
      texts.shortTimeText(parts),
    ]).toEqual(['5/9/2026', '5/09/2026', '05/09/2026', '5 de sept de 2026', '05 de sept de 2026', 'septiembre de 2026', '11:30 p. m.']);
  });
});
