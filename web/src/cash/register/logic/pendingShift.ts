import { bogotaDate } from '../../../core/dates/bogotaDate';
import type { CashStatus } from '../../../core/records/cashRecords';

/** Today's business date, YYYY-MM-DD in America/Bogota. */
export function bogotaToday(now: Date = new Date()): string {
  return bogotaDate(now);
}

/** A register left open on an earlier business date; dates compare as YYYY-MM-DD text. */
export function isPendingShift(status: Pick<CashStatus, 'state' | 'session'>, today: string = bogotaToday()): boolean {
  const businessDate = status.session?.businessDate;
  return status.state === 'open' && businessDate !== undefined && businessDate < today;
}
