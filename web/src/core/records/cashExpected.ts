// The cash a closing expects to find in the drawer.
import type { CashAdjustmentLine, CashStatus } from './cashRecords';

export interface CashMovementTotals {
  otherIncomeCop: number;
  cashExpensesCop: number;
  safeguardedCashCop: number;
}

export function adjustmentTotalCop(lines: readonly CashAdjustmentLine[]): number {
  return lines.reduce((total, line) => total + line.amountCop, 0);
}

/**
 * The opening count plus the session's cash sales and cash collections, plus extra income, less
 * expenses and the cash put away; sales on other media, own credit or advances do not enter it.
 */
export function expectedCashCop(status: Pick<CashStatus, 'session' | 'sales' | 'collections'>, movements: CashMovementTotals): number {
  if (!status.session) return 0;
  return (
    status.session.openingCountedCop +
    (status.sales?.cashSalesCop ?? 0) +
    (status.collections?.cashCop ?? 0) +
    movements.otherIncomeCop -
    movements.cashExpensesCop -
    movements.safeguardedCashCop
  );
}
