import { keptFor } from '../../core/memo/keptFor';
import { netOfSummaries, summarizeReportReturns, type NetSalesSummary, type ReportReturnsSummary } from './netSales';
import { soldFigures, type SoldFigures } from './soldFigures';
import type { SalesReportReturn, SalesReportSale } from './salesReportRecords';

export interface ReportSummaries extends SoldFigures {
  returned: ReportReturnsSummary;
  net: NetSalesSummary;
}

// The whole of each loaded list is summed once, for as long as it lives: a re-render, a search
// undone or the operator set back to all shows the very same lists again.
const wholeSales = new WeakMap<readonly SalesReportSale[], SoldFigures>();
const wholeReturns = new WeakMap<readonly SalesReportReturn[], ReportReturnsSummary>();

/**
 * The figures and the best sellers of the sales shown, given as the loaded sales and the places
 * the page keeps (none: all of them), and of the returns shown.
 */
export function reportSummaries(loadedSales: readonly SalesReportSale[], keptSales: Uint8Array | undefined, returns: readonly SalesReportReturn[]): ReportSummaries {
  const { sold, soldProducts } = keptSales ? soldFigures(loadedSales, keptSales) : keptFor(wholeSales, loadedSales, (sales) => soldFigures(sales));
  const returned = keptFor(wholeReturns, returns, summarizeReportReturns);
  return { sold, soldProducts, returned, net: netOfSummaries(sold, returned) };
}
