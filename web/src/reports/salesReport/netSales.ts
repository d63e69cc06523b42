import { sumOf } from '../sumOf';
import type { SalesReportReturn } from './salesReportRecords';

export interface ReportSalesSummary {
  tickets: number;
  units: number;
  taxCop: number;
  totalCop: number;
  costCop: number;
  profitCop: number;
}

export interface ReportReturnsSummary {
  count: number;
  units: number;
  taxCop: number;
  totalCop: number;
  costCop: number;
  /** The profit the returned goods had carried: their value without VAT less their cost. */
  profitReversalCop: number;
}

export interface NetSalesSummary {
  grossSalesCop: number;
  returnedCop: number;
  netSalesCop: number;
  netTaxCop: number;
  costCop: number;
  profitCop: number;
  /** None when the net sales without VAT are not above 0. */
  marginPercent: number | null;
  tickets: number;
  ticketAverageCop: number;
  units: number;
  returnedUnits: number;
}

type CountedReturn = Pick<SalesReportReturn, 'totalQuantity' | 'subtotalCop' | 'taxCop' | 'totalCop' | 'costCop'>;

export function summarizeReportReturns(returns: readonly CountedReturn[]): ReportReturnsSummary {
  const costCop = sumOf(returns, 'costCop');
  return {
    count: returns.length,
    units: sumOf(returns, 'totalQuantity'),
    taxCop: sumOf(returns, 'taxCop'),
    totalCop: sumOf(returns, 'totalCop'),
    costCop,
    profitReversalCop: sumOf(returns, 'subtotalCop') - costCop,
  };
}

/** The net figures from the two summaries already made, so the page sums each list once. */
export function netOfSummaries(sold: ReportSalesSummary, returned: ReportReturnsSummary): NetSalesSummary {
  const netSalesCop = sold.totalCop - returned.totalCop;
  const netTaxCop = sold.taxCop - returned.taxCop;
  const profitCop = sold.profitCop - returned.profitReversalCop;
  const marginBase = netSalesCop - netTaxCop;
  return {
    grossSalesCop: sold.totalCop,
    returnedCop: returned.totalCop,
    netSalesCop,
    netTaxCop,
    costCop: sold.costCop - returned.costCop,
    profitCop,
    marginPercent: marginBase > 0 ? Math.round((profitCop / marginBase) * 100) : null,
    tickets: sold.tickets,
    ticketAverageCop: sold.tickets > 0 ? Math.round(sold.totalCop / sold.tickets) : 0,
    units: sold.units,
    returnedUnits: returned.units,
  };
}
