// The arithmetic of one closure and of a list of them; every stored amount is read as a number.
import { denominationValue } from '../logic';
import type { CashClosureRow, CashHistoryReport, ClosureAmountColumn, HistoryAdjustmentRow } from './cashHistoryRecords';
import { historyTexts } from './historyTexts';

/** A stored amount as a number: numeric columns may arrive as text, and an absent one is 0. */
export function storedAmount(value: unknown): number {
  return Number(value ?? 0) || 0;
}

const amount = storedAmount;

export function sumClosureField(closures: readonly CashClosureRow[], column: ClosureAmountColumn): number {
  return closures.reduce((total, closure) => total + amount(closure[column]), 0);
}

export function sumAdjustmentTotals(rows: readonly Pick<HistoryAdjustmentRow, 'total_cop'>[]): number {
  return rows.reduce((total, row) => total + amount(row.total_cop), 0);
}

export function closureReturns(report: CashHistoryReport, closure: Pick<CashClosureRow, 'id'>): HistoryAdjustmentRow[] {
  return report.returns.filter((row) => row.cash_session_id === closure.id);
}

export function closureVoids(report: CashHistoryReport, closure: Pick<CashClosureRow, 'id'>): HistoryAdjustmentRow[] {
  return report.voids.filter((row) => row.cash_session_id === closure.id);
}

export function closingDifference(closure: Pick<CashClosureRow, 'closing_difference_cop'>): number {
  return amount(closure.closing_difference_cop);
}

/** What came into the drawer, what accounts for it, and what is left unexplained. */
export interface ClosureReconciliation {
  enteredCop: number;
  explainedCop: number;
  differenceCop: number;
}

export function reconcileClosure(closure: CashClosureRow): ClosureReconciliation {
  const enteredCop =
    amount(closure.opening_counted_cop) + amount(closure.sales_total_cop) + amount(closure.collection_total_cop) + amount(closure.other_income_cop);
  const explainedCop =
    amount(closure.non_cash_sales_cop) +
    amount(closure.credit_sales_cop) +
    amount(closure.advance_applied_cop) +
    (amount(closure.collection_total_cop) - amount(closure.cash_collection_cop)) +
    amount(closure.cash_expense_cop) +
    amount(closure.safeguarded_cash_cop) +
    amount(closure.counted_cash_cop);
  return { enteredCop, explainedCop, differenceCop: enteredCop - explainedCop };
}

/** Cash taken out at the closing: what was counted beyond the base left for the next shift. */
export function withdrawnAtClose(closure: Pick<CashClosureRow, 'counted_cash_cop' | 'base_for_next_day_cop'>): number {
  return Math.max(0, amount(closure.counted_cash_cop) - amount(closure.base_for_next_day_cop));
}

export interface DenominationLine {
  key: string;
  kind: 'Moneda' | 'Billete';
  valueCop: number;
  count: number;
  subtotalCop: number;
}

/** The stored count, largest value first; the 1,000 bill goes before the 1,000 coin. */
export function closingCountsBreakdown(counts: Record<string, unknown> | null | undefined): DenominationLine[] {
  return Object.entries(counts ?? {})
    .map(([key, stored]) => {
      const valueCop = denominationValue(key);
      const count = Number(stored);
      const kind: DenominationLine['kind'] = key === 'coin-1000' || valueCop < 1000 ? 'Moneda' : 'Billete';
      return { key, kind, valueCop, count, subtotalCop: valueCop * count };
    })
    .filter((line) => Number.isFinite(line.valueCop) && line.valueCop > 0 && line.count > 0)
    .sort((a, b) => b.valueCop - a.valueCop || (a.key < b.key ? -1 : a.key > b.key ? 1 : 0));
}

/** A closing difference in words: matched, missing or surplus cash. */
export function formatCashResult(differenceCop: number): string {
  const texts = historyTexts.result;
  if (differenceCop === 0) return texts.matched;
  return differenceCop < 0 ? texts.missing(Math.abs(differenceCop)) : texts.surplus(differenceCop);
}
