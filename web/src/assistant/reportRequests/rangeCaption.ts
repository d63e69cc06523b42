// The period as the assistant says it: "del 1 de mar de 2026" or "del 1 de mar de 2026 al 10 de mar de 2026".
import { utcCalendarParts } from '../../core/dates/calendarParts';
import { abbreviatedDateText } from '../../core/dates/spanishDateTexts';
import type { AssistantReportRange } from './reportRequestRecords';

function spokenDate(date: string): string {
  return abbreviatedDateText(utcCalendarParts(new Date(`${date}T12:00:00Z`)));
}

export function rangeCaption({ from, to }: AssistantReportRange): string {
  return from === to ? `del ${spokenDate(from)}` : `del ${spokenDate(from)} al ${spokenDate(to)}`;
}
