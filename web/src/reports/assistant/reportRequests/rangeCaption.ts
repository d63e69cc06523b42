// The period as the assistant says it: "del 1 de mar de 2026" or "del 1 de mar de 2026 al 10 de mar de 2026".
import type { AssistantReportRange } from './reportRequestRecords';

const captionDate = new Intl.DateTimeFormat('es-CO', { day: 'numeric', month: 'short', year: 'numeric', timeZone: 'UTC' });

function spokenDate(date: string): string {
  return captionDate.format(new Date(`${date}T12:00:00Z`));
}

export function rangeCaption({ from, to }: AssistantReportRange): string {
  return from === to ? `del ${spokenDate(from)}` : `del ${spokenDate(from)} al ${spokenDate(to)}`;
}
