import { inDateRange } from '../reportDates';
import type { ReportOperator } from './reportOperators';
import { matchesReportSearch, reportSearchText } from './reportSearch';
import type { SalesReportFilters, SalesReportReturn, SalesReportSale } from './salesReportRecords';

/** What the page narrows without a request: the operator (absent for all) and the normalized search. */
export interface ReportPageFilters {
  operator?: ReportOperator;
  search: string;
}

const narrowsNothing = (page: ReportPageFilters) => !page.operator && !page.search;

// What a search looks into, for each kind of record.
const saleSearchFields = (sale: SalesReportSale) => () => [sale.number, sale.customerName, sale.customerDocumentNumber, sale.createdByName];
const returnSearchFields = (salesReturn: SalesReportReturn) => () => [
  salesReturn.number,
  salesReturn.creditNote.number,
  salesReturn.originalSaleNumber,
  salesReturn.customerName,
  salesReturn.customerDocumentNumber,
  salesReturn.createdByName,
];

/**
 * The sales to show. Branch, type, list and dates are not checked again: the request carried
 * them. The operator is matched by id. Without an operator or a search the list itself comes
 * back, so what was worked out for it still holds.
 */
export function filterReportSales<Sale extends SalesReportSale>(sales: readonly Sale[], page: ReportPageFilters): readonly Sale[] {
  if (narrowsNothing(page)) return sales;
  const operatorId = page.operator?.id;
  return sales.filter(
    (sale) =>
      (!operatorId || sale.createdByUserId === operatorId) &&
      matchesReportSearch(page.search, sale, saleSearchFields(sale)),
  );
}

/** Folds every record's search text ahead, so the first keystroke over a year of sales only compares. */
export function prepareReportSearch(sales: readonly SalesReportSale[], returns: readonly SalesReportReturn[]): void {
  for (const sale of sales) reportSearchText(sale, saleSearchFields(sale));
  for (const salesReturn of returns) reportSearchText(salesReturn, returnSearchFields(salesReturn));
}

/**
 * The returns that belong to the request. They come filed by their own date and branch, but
 * the type and list are checked here; with a list chosen, only returns of a loaded sale can
 * belong to it.
 */
export function requestedReportReturns(
  returns: readonly SalesReportReturn[],
  loadedSales: readonly Pick<SalesReportSale, 'id'>[],
  request: SalesReportFilters,
): SalesReportReturn[] {
  const loadedSaleIds = request.priceListId ? new Set(loadedSales.map((sale) => sale.id)) : undefined;
  return returns.filter(
    (salesReturn) =>
      inDateRange(salesReturn.createdAt, request.from, request.to) &&
      (!request.branchId || salesReturn.branchId === request.branchId) &&
      (!request.documentType || salesReturn.originalSaleType === request.documentType) &&
      (!loadedSaleIds || (!!salesReturn.originalSaleId && loadedSaleIds.has(salesReturn.originalSaleId))),
  );
}

/**
 * The requested returns narrowed by the page. A return carries its operator's name only, so
 * that is what is matched. Without an operator or a search the list itself comes back.
 */
export function narrowReportReturns(returns: readonly SalesReportReturn[], page: ReportPageFilters): readonly SalesReportReturn[] {
  if (narrowsNothing(page)) return returns;
  const operatorName = page.operator?.name;
  return returns.filter(
    (salesReturn) =>
      (operatorName === undefined || salesReturn.createdByName === operatorName) &&
      matchesReportSearch(page.search, salesReturn, returnSearchFields(salesReturn)),
  );
}

