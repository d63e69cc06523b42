import { inDateRange } from '../reportDates';
import type { ReportOperator } from './reportOperators';
import type { ReportRow } from './reportRows';
import { reportSearchTexts } from './reportSearch';
import type { SalesReportFilters, SalesReportReturn, SalesReportSale } from './salesReportRecords';

/** What the page narrows without a request: the operator (absent for all) and the normalized search. */
export interface ReportPageFilters {
  operator?: ReportOperator;
  search: string;
}

const narrowsNothing = (page: ReportPageFilters) => !page.operator && !page.search;

// What a search looks into, for each kind of record.
const saleSearchFields = (sale: SalesReportSale) => [sale.number, sale.customerName, sale.customerDocumentNumber, sale.createdByName];
const returnSearchFields = (salesReturn: SalesReportReturn) => [
  salesReturn.number,
  salesReturn.creditNote.number,
  salesReturn.originalSaleNumber,
  salesReturn.customerName,
  salesReturn.customerDocumentNumber,
  salesReturn.createdByName,
];

/** The report's records: the loaded sales, the requested returns and their rows. */
export interface ReportRecords<Sale extends SalesReportSale> {
  sales: readonly Sale[];
  returns: readonly SalesReportReturn[];
  rows: readonly ReportRow<Sale>[];
}

/** The records the page shows, and which of the given sales they hold, by place (absent: all). */
export interface NarrowedRecords<Sale extends SalesReportSale> extends ReportRecords<Sale> {
  keptSales?: Uint8Array;
}

// 1 where the record stays, at its place in the list.
function keptPlaces<Record extends object>(list: readonly Record[], search: string, fields: (record: Record) => readonly (string | null | undefined)[], keeps: (record: Record) => boolean) {
  const texts = search ? reportSearchTexts(list, fields) : undefined;
  const kept = new Uint8Array(list.length);
  list.forEach((record, place) => {
    if (keeps(record) && (!texts || texts[place].includes(search))) kept[place] = 1;
  });
  return kept;
}

/**
 * The records the page shows. Branch, type, list and dates are not checked again: the request
 * carried them. A sale's operator is matched by id; a return carries its operator's name only,
 * so that is what is matched. Without an operator or a search the records themselves come back,
 * so what was worked out for them still holds.
 */
export function narrowReport<Sale extends SalesReportSale>(records: ReportRecords<Sale>, page: ReportPageFilters): NarrowedRecords<Sale> {
  if (narrowsNothing(page)) return records;
  const { operator, search } = page;
  const keptSales = keptPlaces(records.sales, search, saleSearchFields, (sale) => !operator || sale.createdByUserId === operator.id);
  const keptReturns = keptPlaces(records.returns, search, returnSearchFields, (salesReturn) => !operator || salesReturn.createdByName === operator.name);
  return {
    sales: records.sales.filter((_, place) => keptSales[place] === 1),
    returns: records.returns.filter((_, place) => keptReturns[place] === 1),
    rows: records.rows.filter((row) => (row.kind === 'sale' ? keptSales : keptReturns)[row.position] === 1),
    keptSales,
  };
}

/** Folds every record's search text ahead, so the first keystroke over a year of sales only compares. */
export function prepareReportSearch(sales: readonly SalesReportSale[], returns: readonly SalesReportReturn[]): void {
  reportSearchTexts(sales, saleSearchFields);
  reportSearchTexts(returns, returnSearchFields);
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
