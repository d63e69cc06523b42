// The fields of the purchasing records that the assistant's one-sheet workbooks read; the full
// records of the purchasing pages fit these shapes as they are.

export interface ReportPurchase {
  number: string;
  invoiceDate: string;
  supplierName: string;
  supplierInvoiceNumber: string;
  grossTotalCop: number;
  paymentType: string;
}

export interface ReportSupplierPayable {
  supplierName: string;
  purchaseNumber: string;
  dueAt: string;
  balanceCop: number;
  daysOverdue?: number | null;
  status: string;
}

export interface ReportSupplierPayment {
  number: string;
  paidAt: string;
  supplierName: string;
  paymentMethodName: string;
  valueCop: number;
  reference?: string | null;
}

export interface ReportSupplierReturn {
  number: string;
  returnedAt: string;
  supplierName: string;
  totalCop: number;
  totalQuantity: number;
  reason: string;
}

export interface ReportSupplierPerformance {
  supplierName: string;
  purchaseCount: number;
  totalPurchasedCop: number;
  /** Percentages, 0 to 100. */
  walletSharePercent: number;
  returnRatePercent: number;
  deliveryReliabilityPercent?: number | null;
}
