import { netOfSummaries, summarizeReportReturns, summarizeReportSales, type NetSalesSummary, type ReportReturnsSummary, type ReportSalesSummary } from './netSales';
import { rankSoldProducts, type SoldProduct } from './rankSoldProducts';
import type { SalesReportReturn, SalesReportSale } from './salesReportRecords';

export interface ReportSummaries {
  sold: ReportSalesSummary;
  returned: ReportReturnsSummary;
  net: NetSalesSummary;
  soldProducts: SoldProduct[];
}

interface SalesSide {
  sold: ReportSalesSummary;
  soldProducts: SoldProduct[];
}

// Each list shown is summed once, for as long as it lives: a year holds tens of thousands of
// documents, and a re-render, a search undone or the operator set back to all shows the very
// same lists again.
const salesSides = new WeakMap<readonly SalesReportSale[], SalesSide>();
const returnsSides = new WeakMap<readonly SalesReportReturn[], ReportReturnsSummary>();

function remembered<Key extends object, Value>(cache: WeakMap<Key, Value>, key: Key, make: (key: Key) => Value): Value {
  let value = cache.get(key);
  if (value === undefined) {
    value = make(key);
    cache.set(key, value);
  }
  return value;
}

/** The figures and the best sellers of the sales and returns shown. */
export function reportSummaries(sales: readonly SalesReportSale[], returns: readonly SalesReportReturn[]): ReportSummaries {
  const { sold, soldProducts } = remembered(salesSides, sales, (list) => ({ sold: summarizeReportSales(list), soldProducts: rankSoldProducts(list) }));
  const returned = remembered(returnsSides, returns, summarizeReportReturns);
  return { sold, returned, net: netOfSummaries(sold, returned), soldProducts };
}
