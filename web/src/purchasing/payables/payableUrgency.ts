// How urgent a supplier invoice is and how its due date reads.
import type { SupplierPayable } from './payableRecords';

export type PayableUrgency = 'overdue' | 'soon' | 'later';

/** An invoice due within this many days is "soon". */
export const dueSoonDays = 7;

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

const dayAndMonth = new Intl.DateTimeFormat('es-CO', { day: 'numeric', month: 'short', timeZone: 'UTC' });

/** "5 mar": Intl writes "5 de mar", so the day and month are taken from its parts. */
export function shortDueDate(dueAt: string): string {
  const parts = dayAndMonth.formatToParts(utcMidnight(dueAt));
  const part = (type: Intl.DateTimeFormatPartTypes) => parts.find((item) => item.type === type)?.value ?? '';
  return `${part('day')} ${part('month')}`;
}
