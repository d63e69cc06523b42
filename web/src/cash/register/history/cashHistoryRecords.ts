// The confirmed closures of a branch as the hosted data service keeps them, and what the history
// loader answers. Amounts may arrive as text from numeric columns: read them with Number().
import type { CashCounts } from '../../../core/records/cashRecords';

/** The columns read of `cash_register_sessions`, in this order. */
export const cashHistoryColumns = [
  'id',
  'business_date',
  'branch_name',
  'responsible_name',
  'shift_number',
  'opened_at',
  'closed_at',
  'opening_expected_cop',
  'opening_counted_cop',
  'sales_total_cop',
  'cash_sales_cop',
  'non_cash_sales_cop',
  'credit_sales_cop',
  'document_count',
  'collection_total_cop',
  'cash_collection_cop',
  'other_income_cop',
  'cash_expense_cop',
  'expected_cash_cop',
  'counted_cash_cop',
  'closing_difference_cop',
  'safeguarded_cash_cop',
  'base_for_next_day_cop',
  'bank_deposit_cop',
  'justification',
  'closing_counts',
] as const;

type Amount = number | string | null;

/** One closed shift; advance_applied_cop is added by the loader (0 when the server reports none). */
export interface CashClosureRow {
  id: string;
  business_date: string;
  branch_name: string;
  responsible_name: string | null;
  shift_number: number;
  opened_at: string;
  closed_at: string | null;
  opening_expected_cop: Amount;
  opening_counted_cop: Amount;
  sales_total_cop: Amount;
  cash_sales_cop: Amount;
  non_cash_sales_cop: Amount;
  credit_sales_cop: Amount;
  document_count: Amount;
  collection_total_cop: Amount;
  cash_collection_cop: Amount;
  other_income_cop: Amount;
  cash_expense_cop: Amount;
  expected_cash_cop: Amount;
  counted_cash_cop: Amount;
  closing_difference_cop: Amount;
  safeguarded_cash_cop: Amount;
  base_for_next_day_cop: Amount;
  bank_deposit_cop: Amount;
  justification: string | null;
  closing_counts: CashCounts | null;
  advance_applied_cop: number;
}

/** A numeric column of a closure that sums across closures. */
export type ClosureAmountColumn = {
  [Column in keyof CashClosureRow]: CashClosureRow[Column] extends Amount ? Column : never;
}[keyof CashClosureRow];

/** An extra line of a closing; only "other_income" and "cash_expense" are shown. */
export interface ClosureAdjustmentRow {
  id: string;
  session_id: string;
  kind: string;
  concept: string;
  amount_cop: Amount;
}

/** A return ("return") or a void or correction (any other kind) of the branch in the period. */
export interface HistoryAdjustmentRow {
  id: string;
  kind: string;
  number: string;
  total_cop: Amount;
  cash_session_id: string | null;
  session_status: string | null;
  business_date: string | null;
  created_at: string;
  /** "unique_legacy_interval": an old return tied to its shift by the only interval that fits. */
  attribution: string | null;
}

export interface CashHistoryReport {
  /** Ordered by business_date, opened_at, id. */
  closures: CashClosureRow[];
  adjustments: ClosureAdjustmentRow[];
  /** Returns and voids attributed to one of the closures. */
  returns: HistoryAdjustmentRow[];
  voids: HistoryAdjustmentRow[];
  /** Every other row of the period: its shift is still open, or it has none. */
  outsideClosures: HistoryAdjustmentRow[];
}
