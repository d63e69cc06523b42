// Small closures, returns and voids for the closure history's tests; each test states what matters.
import type { CashClosureRow, CashHistoryReport, HistoryAdjustmentRow } from './cashHistoryRecords';

export function closure(id: string, businessDate: string, extra: Partial<CashClosureRow> = {}): CashClosureRow {
  return {
    id,
    business_date: businessDate,
    branch_name: 'Sede Centro',
    responsible_name: 'Marta Gómez',
    shift_number: 1,
    opened_at: `${businessDate}T13:00:00.000Z`,
    closed_at: `${businessDate}T23:00:00.000Z`,
    opening_expected_cop: 200_000,
    opening_counted_cop: 200_000,
    sales_total_cop: 0,
    cash_sales_cop: 0,
    non_cash_sales_cop: 0,
    credit_sales_cop: 0,
    document_count: 0,
    collection_total_cop: 0,
    cash_collection_cop: 0,
    other_income_cop: 0,
    cash_expense_cop: 0,
    expected_cash_cop: 200_000,
    counted_cash_cop: 200_000,
    closing_difference_cop: 0,
    safeguarded_cash_cop: 0,
    base_for_next_day_cop: 200_000,
    bank_deposit_cop: 0,
    justification: '',
    closing_counts: null,
    advance_applied_cop: 0,
    ...extra,
  };
}

export function adjustment(id: string, kind: string, totalCop: number, extra: Partial<HistoryAdjustmentRow> = {}): HistoryAdjustmentRow {
  return {
    id,
    kind,
    number: id.toUpperCase(),
    total_cop: totalCop,
    cash_session_id: null,
    session_status: null,
    business_date: null,
    created_at: '2026-12-10T15:00:00.000Z',
    attribution: null,
    ...extra,
  };
}

export function report(extra: Partial<CashHistoryReport> = {}): CashHistoryReport {
  return { closures: [], adjustments: [], returns: [], voids: [], outsideClosures: [], ...extra };
}
