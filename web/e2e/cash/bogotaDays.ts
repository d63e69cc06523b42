// Calendar dates as the app and the stand-in count them: days in America/Bogota, as YYYY-MM-DD.
const bogotaFormat = new Intl.DateTimeFormat('en-CA', { timeZone: 'America/Bogota' });

export function bogotaDay(daysAgo = 0): string {
  return bogotaFormat.format(Date.now() - daysAgo * 86_400_000);
}
