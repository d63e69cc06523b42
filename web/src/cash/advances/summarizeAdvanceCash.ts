import { bogotaDate } from '../../core/dates/bogotaDate';
import type { AdvanceCashSummary, AdvanceLedgerMovement, AdvanceMethodTotals } from './advanceLedgerRecords';
import { shiftAdvancesTexts } from './advancePageTexts';
import { allocateAdvanceReceipts } from './allocateAdvanceReceipts';

/** A branch's shift, or (without one) its movements created from `from` to `to`, either end open. */
export interface AdvanceCashScope {
  branchId: string;
  sessionId?: string;
  from?: string;
  to?: string;
}

const hourMs = 3_600_000;

function createdInRange(scope: AdvanceCashScope): (movement: AdvanceLedgerMovement) => boolean {
  const { from, to } = scope;
  if (!from && !to) return () => true;
  // Bogotá's offset is whole hours, so one UTC hour has one Bogotá date: the dates of a long
  // ledger take one zone conversion per hour instead of one per movement.
  const dateOfHour = new Map<number, string>();
  return (movement) => {
    const hour = Math.floor(Date.parse(movement.createdAt) / hourMs);
    let date = dateOfHour.get(hour);
    if (date === undefined) dateOfHour.set(hour, (date = bogotaDate(new Date(hour * hourMs))));
    return (!from || date >= from) && (!to || date <= to);
  };
}

/**
 * What a branch's advances brought in, used and gave back in a shift or a range. With a session
 * a movement belongs by the shift that handled its money (a use by its invoice's shift); without
 * one by the Bogotá date it was created on, whatever date the customer paid. The availability of
 * each receipt follows every later use, so it needs the tenant's whole ledger.
 */
export function summarizeAdvanceCash(movements: readonly AdvanceLedgerMovement[], scope: AdvanceCashScope): AdvanceCashSummary {
  const { branchId, sessionId } = scope;
  const inRange = createdInRange(scope);
  const ofMoney = (movement: AdvanceLedgerMovement) =>
    movement.branchId === branchId && (sessionId ? movement.cashSessionId === sessionId : inRange(movement));
  const ofSale = (movement: AdvanceLedgerMovement) =>
    movement.saleBranchId === branchId && (sessionId ? movement.saleCashSessionId === sessionId : inRange(movement));

  const receipts = allocateAdvanceReceipts(movements).filter((allocation) => ofMoney(allocation.movement));
  const used = movements.filter((movement) => movement.kind === 'applied' && !movement.reversedAt && ofSale(movement));
  const refunds = movements.filter((movement) => movement.kind === 'refunded' && ofMoney(movement));

  const methods = new Map<string, AdvanceMethodTotals>();
  const methodOf = (movement: AdvanceLedgerMovement) => {
    const name = movement.paymentMethodName ?? shiftAdvancesTexts.unnamedMethod;
    let totals = methods.get(name);
    if (!totals) methods.set(name, (totals = { name, receivedCop: 0, refundedCop: 0 }));
    return totals;
  };
  const summary: AdvanceCashSummary = { receivedCop: 0, usedCop: 0, refundedCop: 0, availableCop: 0, methods: [] };
  for (const { movement, availableCop } of receipts) {
    summary.receivedCop += movement.amountCop;
    summary.availableCop += availableCop;
    methodOf(movement).receivedCop += movement.amountCop;
  }
  for (const movement of used) summary.usedCop += movement.amountCop;
  for (const movement of refunds) {
    summary.refundedCop += movement.amountCop;
    methodOf(movement).refundedCop += movement.amountCop;
  }
  summary.methods = [...methods.values()];
  return summary;
}
