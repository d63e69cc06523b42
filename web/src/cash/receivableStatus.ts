import type { Receivable, ReceivableStatus } from './receivableRecord';

const dayMs = 86_400_000;
const datePattern = /^\d{4}-\d{2}-\d{2}$/;

// Read at noon UTC so that no time zone moves the date; "2024-02-30" comes back as another day.
function noonOf(date: string): Date | null {
  if (!datePattern.test(date)) return null;
  const noon = new Date(`${date}T12:00:00Z`);
  return !Number.isNaN(noon.getTime()) && noon.toISOString().slice(0, 10) === date ? noon : null;
}

/** How urgent a receivable is against today (YYYY-MM-DD); an unreadable due date is "current". */
export function receivableStatus(receivable: Pick<Receivable, 'balanceCop' | 'dueAt'>, today: string): ReceivableStatus {
  if (receivable.balanceCop <= 0) return 'paid';
  if (!noonOf(receivable.dueAt)) return 'current';
  if (receivable.dueAt < today) return 'overdue';
  const todayNoon = noonOf(today);
  const weekAhead = todayNoon ? new Date(todayNoon.getTime() + 7 * dayMs).toISOString().slice(0, 10) : today;
  return receivable.dueAt <= weekAhead ? 'due_soon' : 'current';
}
