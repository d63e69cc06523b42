// How urgent a supplier invoice is and how its due date reads.
import { utcCalendarParts } from '../../core/dates/calendarParts';
import { abbreviatedMonthName } from '../../core/dates/spanishDateTexts';
import type { SupplierPayable } from './payableRecords';

export type PayableUrgency = 'overdue' | 'soon' | 'later';

/** An invoice due within this many days is "soon". */
const dueSoonDays = 7;

const dayMs = 86_400_000;

function utcMidnight(date: string): number {
  const [year, month, day] = date.split('-').map(Number);
  return Date.UTC(year ?? 0, (month ?? 1) - 1, day ?? 1);
}

/** Whole days from `today` to `dueAt` (both YYYY-MM-DD); negative once it is past. */
export function daysUntilDue(dueAt: string, today: string): number {
  return Math.round((utcMidnight(dueAt) - utcMidnight(today)) / dayMs);
}

/** The server's "overdue" wins even over a later due date. */
export function payableUrgency(payable: Pick<SupplierPayable, 'dueAt' | 'status'>, today: string): PayableUrgency {
  const days = daysUntilDue(payable.dueAt, today);
  if (days < 0 || payable.status === 'overdue') return 'overdue';
  return days <= dueSoonDays ? 'soon' : 'later';
}

export function dueText(days: number): string {
  if (days < -1) return `Vencida hace ${Math.abs(days)} días`;
  if (days === -1) return 'Vencida ayer';
  if (days === 0) return 'Vence hoy';
  if (days === 1) return 'Vence mañana';
  return `Vence en ${days} días`;
}

/** "5 mar": the day and the abbreviated month of the calendar date. */
export function shortDueDate(dueAt: string): string {
  const { month, day } = utcCalendarParts(new Date(utcMidnight(dueAt)));
  return `${day} ${abbreviatedMonthName(month)}`;
}
