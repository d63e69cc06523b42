import { apiRequest } from '../../core/api/apiRequest';
import type { SalesReportFilters, SalesReportInventory, SalesReportResult, SalesReportSale } from './salesReportRecords';

const filterOrder = ['branchId', 'documentType', 'from', 'priceListId', 'to'] as const;

/** The query of a report request: the filters that hold a value, in a fixed order. */
export function salesReportQuery(filters: SalesReportFilters): string {
  const query = new URLSearchParams();
  for (const name of filterOrder) {
    if (filters[name]) query.set(name, filters[name]);
  }
  const text = query.toString();
  return text ? `?${text}` : '';
}

/** The period's sales and returns, a year's 40 MB read as it arrives. Not cached: a report always reads the server. */
export function getSalesReport<Sale extends SalesReportSale = SalesReportSale>(
  tenantId: string,
  filters: SalesReportFilters,
): Promise<SalesReportResult<Sale>> {
  return apiRequest<SalesReportResult<Sale>>(`/v1/reports/sales${salesReportQuery(filters)}`, tenantId, { cache: 'no-store' }, 'as-it-arrives');
}

/** The current stock of every product, all locations together. */
export function getSalesReportInventory(tenantId: string): Promise<SalesReportInventory> {
  return apiRequest<SalesReportInventory>('/v1/reports/sales/inventory', tenantId, { cache: 'no-store' });
}
