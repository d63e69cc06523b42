// A business date (YYYY-MM-DD, already a Bogota calendar day) as a medium es-CO date. Read at
// noon UTC and printed in UTC, so no zone of the device moves it to the day before or after.
const mediumDate = new Intl.DateTimeFormat('es-CO', { dateStyle: 'medium', timeZone: 'UTC' });

export function businessDateText(businessDate: string): string {
  const instant = new Date(`${businessDate}T12:00:00Z`);
  return Number.isNaN(instant.getTime()) ? businessDate : mediumDate.format(instant);
}
