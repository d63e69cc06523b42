import type { SalesReportReturn, SalesReportSale } from './salesReportRecords';

export type ReportRow<Sale extends SalesReportSale> =
  | { kind: 'sale'; key: string; at: number; sale: Sale; position: number }
  | { kind: 'return'; key: string; at: number; salesReturn: SalesReportReturn; position: number };

function instantOf(value: string): number {
  const time = Date.parse(value);
  return Number.isNaN(time) ? 0 : time;
}

/**
 * Sales and returns in one list, newest first (a sale by its sale time, a return by its creation).
 * Each row keeps its record's place in its own list, so a narrowed list picks its rows without a lookup.
 */
export function reportRows<Sale extends SalesReportSale>(sales: readonly Sale[], returns: readonly SalesReportReturn[]): ReportRow<Sale>[] {
  const rows: ReportRow<Sale>[] = [
    ...sales.map((sale, position): ReportRow<Sale> => ({ kind: 'sale', key: `sale:${sale.id}`, at: instantOf(sale.soldAt), sale, position })),
    ...returns.map(
      (salesReturn, position): ReportRow<Sale> => ({ kind: 'return', key: `return:${salesReturn.id}`, at: instantOf(salesReturn.createdAt), salesReturn, position }),
    ),
  ];
  return rows.sort((left, right) => right.at - left.at);
}
