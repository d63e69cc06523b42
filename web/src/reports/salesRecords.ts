// The fields of a sale and of a sales return that the sales workbook reads. Full records of the
// pages fit these shapes as they are. Costs may be absent when the operator may not see them.

interface ReportSalePayment {
  paymentMethodName: string;
  amountCop: number;
}

export interface ReportSaleLine {
  productName: string;
  productReference: string;
  barcode?: string | null;
  quantity: number;
  unitPriceCop: number;
  lineDiscountCop: number;
  invoiceDiscountCop: number;
  lineTaxCop: number;
  lineTotalCop: number;
  lineCostCop?: number | null;
}

export interface ReportSale {
  number: string;
  documentType: string;
  status?: string | null;
  soldAt: string;
  customerName: string;
  customerDocumentNumber: string;
  branchName: string;
  locationName: string;
  sellerName: string;
  priceListName: string;
  paymentMethodName: string;
  payments?: readonly ReportSalePayment[] | null;
  notes?: string | null;
  lines: readonly ReportSaleLine[];
  totalQuantity: number;
  grossTotalCop: number;
  totalDiscountCop: number;
  subtotalCop: number;
  taxCop: number;
  totalCop: number;
  costCop?: number | null;
  profitCop?: number | null;
  costsVisible?: boolean | null;
}

interface ReportSalesReturnLine {
  productName: string;
  productReference: string;
  quantity: number;
  unitValueCop: number;
  subtotalCop: number;
  taxCop: number;
  costCop?: number | null;
  totalCop: number;
}

export interface ReportSalesReturn {
  createdAt: string;
  creditNote: { number: string };
  originalSaleNumber?: string | null;
  originalSaleType?: string | null;
  customerName: string;
  customerDocumentNumber: string;
  branchName: string;
  locationName: string;
  reason: string;
  notes?: string | null;
  createdByName?: string | null;
  lines: readonly ReportSalesReturnLine[];
  subtotalCop: number;
  taxCop: number;
  totalCop: number;
  costCop?: number | null;
}

const cancelledSaleStatus = 'cancelled';

export function isCancelledSale(sale: Pick<ReportSale, 'status'>): boolean {
  return sale.status === cancelledSaleStatus;
}
