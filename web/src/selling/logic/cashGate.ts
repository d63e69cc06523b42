// The sale screen asks for the cash register before the first sale of a shift.
import { bogotaDate } from '../../core/dates/bogotaDate';
import type { CashStatus } from '../../core/records/cashRecords';

/** Open today: a register left open from an earlier day does not count. */
export function isCashOpenToday(cashStatus: Pick<CashStatus, 'state' | 'session'>, today: string = bogotaDate()): boolean {
  return cashStatus.state === 'open' && cashStatus.session?.businessDate === today;
}

/**
 * Names the register's situation that the gate asks about, so that dismissing it holds until the
 * branch, the state or the session changes; empty when there is nothing to ask (or no status).
 */
export function cashGateKey(
  branchId: string,
  cashStatus: Pick<CashStatus, 'state' | 'session'> | undefined,
  today: string = bogotaDate(),
): string {
  if (cashStatus === undefined || isCashOpenToday(cashStatus, today)) return '';
  const session = cashStatus.session;
  return [branchId, cashStatus.state, session?.id || session?.businessDate || 'none'].join(':');
}

export interface CashGateSituation {
  gateKey: string;
  dismissedGateKey: string;
  cartIsEmpty: boolean;
  invoicingOrder: boolean;
}

/** The gate never interrupts a sale in progress. */
export function isCashGateShowing({ gateKey, dismissedGateKey, cartIsEmpty, invoicingOrder }: CashGateSituation): boolean {
  return gateKey !== '' && gateKey !== dismissedGateKey && (cartIsEmpty || invoicingOrder);
}
