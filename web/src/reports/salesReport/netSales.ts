import { isCancelledSale } from '../salesRecords';
import { numberOrZero, roundedTotal, sumOf } from '../sumOf';
import type { SalesReportReturn, SalesReportSale } from './salesReportRecords';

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

type CountedSale = Pick<SalesReportSale, 'status' | 'taxCop' | 'totalCop' | 'costCop' | 'profitCop' | 'lines'>;
type CountedReturn = Pick<SalesReportReturn, 'totalQuantity' | 'subtotalCop' | 'taxCop' | 'totalCop' | 'costCop'>;

/**
 * The sales' own figures before returns; a cancelled sale counts in none. One pass, each figure
 * added in the list's order as `sumOf` adds it: a search over a year of sales sums again at every
 * keystroke.
 */
export function summarizeReportSales(sales: readonly CountedSale[]): ReportSalesSummary {
  let tickets = 0;
  let units = 0;
  let taxCop = 0;
  let totalCop = 0;
  let costCop = 0;
  let profitCop = 0;
  for (const sale of sales) {
    if (isCancelledSale(sale)) continue;
    tickets += 1;
    units += sumOf(sale.lines, 'quantity');
    taxCop += numberOrZero(sale.taxCop);
    totalCop += numberOrZero(sale.totalCop);
    costCop += numberOrZero(sale.costCop);
    profitCop += numberOrZero(sale.profitCop);
  }
  return {
    tickets,
    units: roundedTotal(units),
    taxCop: roundedTotal(taxCop),
    totalCop: roundedTotal(totalCop),
    costCop: roundedTotal(costCop),
    profitCop: roundedTotal(profitCop),
  };
}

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

/** The report's figures: the sales shown less the returns shown. */
export function summarizeNetSales(sales: readonly CountedSale[], returns: readonly CountedReturn[]): NetSalesSummary {
  return netOfSummaries(summarizeReportSales(sales), summarizeReportReturns(returns));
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
