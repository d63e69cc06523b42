// What the sales report reads: the period's sales and returns as the server lists them, the
// current stock of every product, and the filters of the request. The records are the full
// ones of selling; this folder declares only the fields it uses, so selling's records fit them.
import type { ReportSale, ReportSaleLine, ReportSalesReturn } from '../salesRecords';

interface SalesReportSaleLine extends ReportSaleLine {
  productId: string;
}

export interface SalesReportSale extends ReportSale {
  id: string;
  tenantId: string;
  customerId: string;
  createdByUserId?: string | null;
  createdByName?: string | null;
  lines: readonly SalesReportSaleLine[];
}

export interface SalesReportReturn extends ReportSalesReturn {
  id: string;
  tenantId: string;
  number: string;
  originalSaleId?: string | null;
  branchId: string;
  totalQuantity: number;
}

/** The server's own totals; the page uses only `costsVisible` and computes its figures itself. */
export interface SalesReportSummary {
  costCop: number;
  documentCount: number;
  profitCop: number;
  taxCop: number;
  ticketAverageCop: number;
  totalCop: number;
  totalQuantity: number;
  costsVisible: boolean;
}

export interface SalesReportResult<Sale extends SalesReportSale = SalesReportSale> {
  sales: Sale[];
  returns: SalesReportReturn[];
  summary: SalesReportSummary;
  returnsAvailable: boolean;
}

export interface SalesReportStockProduct {
  id: string;
  name: string;
  reference: string;
  /** All locations together, up to 3 decimals. */
  stock: number;
  lowStockThreshold: number;
}

export interface SalesReportInventory {
  products: SalesReportStockProduct[];
}

export type SalesReportDocumentType = '' | 'remittance' | 'electronic';

/** The filters the request carries; an empty one is left out. */
export interface SalesReportFilters {
  branchId: string;
  documentType: SalesReportDocumentType;
  from: string;
  priceListId: string;
  to: string;
}

export const emptySalesReportSummary: Readonly<SalesReportSummary> = Object.freeze({
  costCop: 0,
  documentCount: 0,
  profitCop: 0,
  taxCop: 0,
  ticketAverageCop: 0,
  totalCop: 0,
  totalQuantity: 0,
  costsVisible: false,
});
