// The fields of the portfolio that its workbook reads; the full portfolio records fit these shapes.

export interface ReportReceivable {
  saleNumber: string;
  customerId: string;
  customerName: string;
  customerDocumentNumber: string;
  issuedAt: string;
  dueAt?: string | null;
  principalCop: number;
  interestCop: number;
  totalDueCop: number;
  paidCop: number;
  balanceCop: number;
  status: string;
}

interface ReportPaymentAllocation {
  saleNumber: string;
  amountCop: number;
}

export interface ReportPortfolioPayment {
  id: string;
  receiptNumber?: string | null;
  receivedAt: string;
  customerName: string;
  customerDocumentNumber?: string | null;
  branchName: string;
  paymentMethodName: string;
  amountCop: number;
  remainingBalanceAfterCop?: number | null;
  allocations?: readonly ReportPaymentAllocation[] | null;
  note?: string | null;
  status?: string | null;
  voidedAt?: string | null;
  voidReason?: string | null;
}

export interface ReportPaymentBehavior {
  customerId: string;
  paymentCount: number;
  totalPaidCop: number;
  earlyCount: number;
  onTimeCount: number;
  lateCount: number;
  averageDaysFromDueDate: number;
  status?: string | null;
}

export interface ReportPortfolio {
  receivables: readonly ReportReceivable[];
  payments?: readonly ReportPortfolioPayment[] | null;
  customerPaymentBehaviors?: readonly ReportPaymentBehavior[] | null;
}

export const voidedPaymentStatus = 'voided';
