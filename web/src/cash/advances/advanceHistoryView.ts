// What the history shows of a ledger: its receipts explained, newest first, and their totals.
import type { AdvanceApplication, AdvanceLedgerMovement, AdvanceReceiptAllocation, AdvanceReceiptTotals } from './advanceLedgerRecords';
import { advanceHistoryTexts as texts } from './advancePageTexts';
import { filterReceiptsByEffectiveDate, sumAdvanceReceipts } from './advanceReceiptTotals';
import { allocateAdvanceReceipts } from './allocateAdvanceReceipts';

export interface AdvanceRange {
  from: string;
  to: string;
}

export interface AdvanceHistoryContent {
  /** The receipts shown, newest first. */
  receipts: AdvanceReceiptAllocation[];
  totals: AdvanceReceiptTotals;
}

/** A customer's receipts are all shown; the tenant's only those received in the range. */
export function advanceHistoryContent(movements: readonly AdvanceLedgerMovement[], range: AdvanceRange | null): AdvanceHistoryContent {
  const allocations = allocateAdvanceReceipts(movements);
  const shown = range ? filterReceiptsByEffectiveDate(allocations, range.from, range.to) : allocations;
  return { receipts: shown.toReversed(), totals: sumAdvanceReceipts(shown) };
}

/** The line of one use, refund or reversed use in a receipt's detail, before its amount. */
export function applicationText({ movement }: AdvanceApplication): string {
  const sale = movement.saleNumber ?? texts.saleFallback;
  if (movement.reversedAt) return texts.reversed(sale);
  if (movement.kind === 'refunded') return texts.refundedBy(movement.paymentMethodName ?? '');
  return texts.appliedTo(sale);
}
