// How the transfers page writes quantities and instants (es-CO, America/Bogota).
import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { shortDateTimeText } from '../../../core/dates/spanishDateTexts';
import { formatQuantity } from '../../../core/numbers/decimalText';

export function formatTransferQuantity(quantity: number): string {
  return formatQuantity(quantity);
}

/** The date and time of a timestamp in Bogota; the present moment when it is missing or unreadable. */
export function formatTransferMoment(createdAt: string | null | undefined, now: Date = new Date()): string {
  const instant = createdAt ? new Date(createdAt) : now;
  return shortDateTimeText(bogotaCalendarParts(Number.isNaN(instant.getTime()) ? now : instant));
}
