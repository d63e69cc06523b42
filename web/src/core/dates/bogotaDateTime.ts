// An instant as read in Colombia, "9/3/2026, 11:30:00 p. m.": a form the desktop's WebKit and
// Chromium write alike.
const bogotaDateTimeFormat = new Intl.DateTimeFormat('es-CO', {
  timeZone: 'America/Bogota',
  year: 'numeric',
  month: 'numeric',
  day: 'numeric',
  hour: 'numeric',
  minute: 'numeric',
  second: 'numeric',
});

/** The instant of an ISO text; a text that is no instant is shown as it is. */
export function formatBogotaDateTime(iso: string): string {
  const instant = new Date(iso);
  return Number.isNaN(instant.getTime()) ? iso : bogotaDateTimeFormat.format(instant);
}
