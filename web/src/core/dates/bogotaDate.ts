// Business dates are calendar dates in Colombia, whatever the device's zone.
const bogotaDateFormat = new Intl.DateTimeFormat('en-CA', {
  timeZone: 'America/Bogota',
  year: 'numeric',
  month: '2-digit',
  day: '2-digit',
});

export function bogotaDate(instant: Date = new Date()): string {
  return bogotaDateFormat.format(instant);
}
