import { inDateRange } from '../reportDates';
import type { ReportOperator } from './reportOperators';
import { matchesReportSearch } from './reportSearch';
import type { SalesReportFilters, SalesReportReturn, SalesReportSale } from './salesReportRecords';

/** What the page narrows without a request: the operator (absent for all) and the normalized search. */
export interface ReportPageFilters {
  operator?: ReportOperator;
  search: string;
}

/**
 * The sales to show. Branch, type, list and dates are not checked again: the request carried
 * them. The operator is matched by id.
 */
export function filterReportSales<Sale extends SalesReportSale>(sales: readonly Sale[], page: ReportPageFilters): Sale[] {
  const operatorId = page.operator?.id;
  return sales.filter(
    (sale) =>
      (!operatorId || sale.createdByUserId === operatorId) &&
      matchesReportSearch(page.search, sale, () => [sale.number, sale.customerName, sale.customerDocumentNumber, sale.createdByName]),
  );
}

/**
 * The returns to show. They come filed by their own date and branch, but the type, list and
 * operator are checked here. A return carries its operator's name only, so that is what is
 * matched; with a list chosen, only returns of a loaded sale can belong to it.
 */
export function filterReportReturns(
  returns: readonly SalesReportReturn[],
  loadedSales: readonly Pick<SalesReportSale, 'id'>[],
  request: SalesReportFilters,
  page: ReportPageFilters,
): SalesReportReturn[] {
  const loadedSaleIds = request.priceListId ? new Set(loadedSales.map((sale) => sale.id)) : undefined;
  const operatorName = page.operator?.name;
  return returns.filter(
    (salesReturn) =>
      inDateRange(salesReturn.createdAt, request.from, request.to) &&
      (!request.branchId || salesReturn.branchId === request.branchId) &&
      (!request.documentType || salesReturn.originalSaleType === request.documentType) &&
      (!loadedSaleIds || (!!salesReturn.originalSaleId && loadedSaleIds.has(salesReturn.originalSaleId))) &&
      (operatorName === undefined || salesReturn.createdByName === operatorName) &&
      matchesReportSearch(page.search, salesReturn, () => [
        salesReturn.number,
        salesReturn.creditNote.number,
        salesReturn.originalSaleNumber,
        salesReturn.customerName,
        salesReturn.customerDocumentNumber,
        salesReturn.createdByName,
      ]),
  );
}
