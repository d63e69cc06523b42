// The period a folded question asks for, counted on the Bogota calendar date of `now`.
import { bogotaDate } from '../../core/dates/bogotaDate';
import { addDays, dateParts, isoDate, lastDayOfMonth } from './calendarDates';
import { explicitDates } from './explicitDates';
import type { AssistantReportRange } from './reportRequestRecords';

const monthNames = ['enero', 'febrero', 'marzo', 'abril', 'mayo', 'junio', 'julio', 'agosto', 'septiembre', 'octubre', 'noviembre', 'diciembre'];
const monthMention = new RegExp(`\\b(${monthNames.join('|')})(?:\\s+de)?(?:\\s+(20\\d{2}))?\\b`);
const lastDays = /\bultimos?\s+(\d{1,3})\s+dias?\b/;
const longestLastDays = 366;

function wholeMonth(year: number, month: number): AssistantReportRange {
  return { from: isoDate(year, month, 1), to: isoDate(year, month, lastDayOfMonth(year, month)) };
}

export function reportDateRange(folded: string, now: Date): AssistantReportRange {
  const today = bogotaDate(now);
  const { year, month } = dateParts(today);

  const [first, second] = explicitDates(folded);
  if (first !== undefined && second !== undefined) {
    const [from, to] = [first, second].sort();
    return { from, to };
  }
  if (first !== undefined) return { from: first, to: first };

  if (/\bayer\b/.test(folded)) {
    const yesterday = addDays(today, -1);
    return { from: yesterday, to: yesterday };
  }
  if (/\bhoy\b/.test(folded)) return { from: today, to: today };
  if (/\bmes pasado\b/.test(folded)) return month === 1 ? wholeMonth(year - 1, 12) : wholeMonth(year, month - 1);

  const days = lastDays.exec(folded);
  if (days) {
    const count = Math.min(Math.max(Number(days[1]), 1), longestLastDays);
    return { from: addDays(today, -(count - 1)), to: today };
  }

  const named = monthMention.exec(folded);
  if (named) {
    const namedMonth = monthNames.indexOf(named[1]) + 1;
    const namedYear = named[2] ? Number(named[2]) : year;
    const range = wholeMonth(namedYear, namedMonth);
    return namedYear === year && namedMonth === month ? { from: range.from, to: today } : range;
  }

  return { from: isoDate(year, month, 1), to: today };
}
