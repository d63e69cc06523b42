// The figures of a loaded period: its totals, its days, and the dates the daily view can step to.
import type { CashClosureRow, CashHistoryReport, HistoryAdjustmentRow } from './cashHistoryRecords';
import { closingDifference, sumAdjustmentTotals, sumClosureField } from './closureFigures';
import { adjustmentDate } from './historyDates';

export interface PeriodFigures {
  closures: number;
  documents: number;
  grossCop: number;
  returnsCop: number;
  voidsCop: number;
  netCop: number;
  averageTicketCop: number;
  cashSalesCop: number;
  nonCashSalesCop: number;
  creditSalesCop: number;
  collectionsCop: number;
  otherIncomeCop: number;
  expensesCop: number;
  differenceCop: number;
}

/** The net sale per document, rounded to a whole peso; 0 without documents. */
export function averageTicket(netCop: number, documents: number): number {
  return documents > 0 ? Math.round(netCop / documents) : 0;
}

export function periodFigures(
  closures: readonly CashClosureRow[],
  returns: readonly HistoryAdjustmentRow[],
  voids: readonly HistoryAdjustmentRow[],
): PeriodFigures {
  const grossCop = sumClosureField(closures, 'sales_total_cop');
  const returnsCop = sumAdjustmentTotals(returns);
  const voidsCop = sumAdjustmentTotals(voids);
  const netCop = grossCop - returnsCop - voidsCop;
  const documents = sumClosureField(closures, 'document_count');
  return {
    closures: closures.length,
    documents,
    grossCop,
    returnsCop,
    voidsCop,
    netCop,
    averageTicketCop: averageTicket(netCop, documents),
    cashSalesCop: sumClosureField(closures, 'cash_sales_cop'),
    nonCashSalesCop: sumClosureField(closures, 'non_cash_sales_cop'),
    creditSalesCop: sumClosureField(closures, 'credit_sales_cop'),
    collectionsCop: sumClosureField(closures, 'collection_total_cop'),
    otherIncomeCop: sumClosureField(closures, 'other_income_cop'),
    expensesCop: sumClosureField(closures, 'cash_expense_cop'),
    differenceCop: closures.reduce((total, closure) => total + closingDifference(closure), 0),
  };
}

/** What the report holds for one date: its closures (in report order) and its attributed returns and voids. */
export interface DayOfReport {
  date: string;
  closures: CashClosureRow[];
  returns: HistoryAdjustmentRow[];
  voids: HistoryAdjustmentRow[];
}

export function dayOfReport(report: CashHistoryReport, date: string): DayOfReport {
  return {
    date,
    closures: report.closures.filter((closure) => closure.business_date === date),
    returns: report.returns.filter((row) => adjustmentDate(row) === date),
    voids: report.voids.filter((row) => adjustmentDate(row) === date),
  };
}

/** The dates that have a closure, a return or a void, in date order. */
function activityDates(report: CashHistoryReport): string[] {
  const dates = new Set<string>([
    ...report.closures.map((closure) => closure.business_date),
    ...report.returns.map(adjustmentDate),
    ...report.voids.map(adjustmentDate),
  ]);
  return [...dates].sort();
}

/** The nearest date with activity before and after `date`, when there is one. */
export function neighbourDates(report: CashHistoryReport, date: string): { previous?: string; next?: string } {
  const dates = activityDates(report);
  return { previous: dates.filter((day) => day < date).at(-1), next: dates.find((day) => day > date) };
}

/** One row of the day-by-day table. */
export interface DayRow {
  date: string;
  cashSalesCop: number;
  nonCashSalesCop: number;
  creditSalesCop: number;
  totalCop: number;
  returnsCop: number;
  voidsCop: number;
  netCop: number;
  closures: number;
}

export function dayRows(report: CashHistoryReport): DayRow[] {
  return activityDates(report).map((date) => {
    const day = dayOfReport(report, date);
    const figures = periodFigures(day.closures, day.returns, day.voids);
    return {
      date,
      cashSalesCop: figures.cashSalesCop,
      nonCashSalesCop: figures.nonCashSalesCop,
      creditSalesCop: figures.creditSalesCop,
      totalCop: figures.grossCop,
      returnsCop: figures.returnsCop,
      voidsCop: figures.voidsCop,
      netCop: figures.netCop,
      closures: figures.closures,
    };
  });
}
