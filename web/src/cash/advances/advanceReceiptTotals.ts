import { isValidIsoDate } from '../../core/dates/isValidIsoDate';
import type { AdvanceReceiptAllocation, AdvanceReceiptTotals } from './advanceLedgerRecords';
import { advanceRequestTexts } from './advancePageTexts';

/** The receipts whose reported date lies from `from` to `to`; a range that is not one fails. */
export function filterReceiptsByEffectiveDate(allocations: readonly AdvanceReceiptAllocation[], from: string, to: string): AdvanceReceiptAllocation[] {
  if (!isValidIsoDate(from) || !isValidIsoDate(to) || from > to) throw new Error(advanceRequestTexts.invalidRange);
  return allocations.filter(({ movement }) => movement.effectiveOn >= from && movement.effectiveOn <= to);
}

export function sumAdvanceReceipts(allocations: readonly AdvanceReceiptAllocation[]): AdvanceReceiptTotals {
  const totals: AdvanceReceiptTotals = { receivedCop: 0, appliedCop: 0, refundedCop: 0, availableCop: 0 };
  for (const allocation of allocations) {
    totals.receivedCop += allocation.movement.amountCop;
    totals.appliedCop += allocation.appliedCop;
    totals.refundedCop += allocation.refundedCop;
    totals.availableCop += allocation.availableCop;
  }
  return totals;
}
