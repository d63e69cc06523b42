import { bogotaCalendarParts } from './calendarParts';
import { numericDateTimeText } from './spanishDateTexts';

/** The instant of an ISO text as read in Colombia, "9/3/2026, 11:30:00 p. m."; a text that is no instant is shown as it is. */
export function formatBogotaDateTime(iso: string): string {
  const instant = new Date(iso);
  return Number.isNaN(instant.getTime()) ? iso : numericDateTimeText(bogotaCalendarParts(instant));
}
