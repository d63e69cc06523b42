import type { PortfolioPaymentRequest } from '../../core/records/writeRequests';
import type { OfflineQueuedResult } from '../../core/sync/syncRecords';
import type { Receivable } from '../receivableRecord';

export type { PortfolioPaymentRequest };

/** Whether an invoice was paid before, on or after its due date. */
type AllocationTiming = 'early' | 'on_time' | 'late';

/** The part of a payment that went to one receivable. */
export interface PaymentAllocation {
  receivableId: string;
  /** Empty for an imported document. */
  saleId: string;
  saleNumber: string;
  amountCop: number;
  timing?: AllocationTiming | string;
}

/** A cash receipt of the portfolio. */
export interface PortfolioPayment {
  id: string;
  /** Missing while the server has not numbered it. */
  receiptNumber?: string;
  receivedAt: string;
  customerId: string;
  customerName: string;
  customerDocumentNumber: string;
  branchName: string;
  paymentMethodId: string;
  paymentMethodName: string;
  amountCop: number;
  /** The customer's balance once this payment was applied. */
  remainingBalanceAfterCop?: number;
  allocations: PaymentAllocation[];
  note?: string;
  /** "voided" for a voided payment; anything else stands. */
  status?: string;
  voidedAt?: string;
  voidReason?: string;
  voidedBy?: string;
  voidedByName?: string;
}

/** How a customer has paid so far; a status other than the three timings means no history. */
export interface CustomerPaymentBehavior {
  customerId: string;
  paymentCount: number;
  totalPaidCop: number;
  earlyCount: number;
  onTimeCount: number;
  lateCount: number;
  /** Signed: negative is before the due date. */
  averageDaysFromDueDate: number;
  status: AllocationTiming | string;
}

export interface PortfolioSummary {
  totalBalanceCop: number;
  customerCount: number;
  dueSoonCop: number;
  overdueCop: number;
  overdueCustomerCount: number;
  totalCollectedCop?: number;
  paymentCount?: number;
  /** Whole percent 0-100. */
  onTimePaymentPercent?: number;
}

interface PortfolioCreditSettings {
  /** Own credit switched on for the tenant. */
  enabled: boolean;
  /** The payment method that stands for own credit. */
  paymentMethodId: string;
}

/** What is owed to the tenant and what came in, as GET /v1/portfolio answers it. */
export interface Portfolio {
  receivables: Receivable[];
  payments?: PortfolioPayment[];
  customerPaymentBehaviors?: CustomerPaymentBehavior[];
  summary: PortfolioSummary;
  creditSettings: PortfolioCreditSettings;
}

/** A row of the imported payment allocations table. */
export interface LegacyAllocationRow {
  payment_id: string;
  receivable_id: string;
  amount_cop: number;
}

/** A payment against one receivable; `historical` marks an imported document. */
export interface InvoicePaymentRequest extends PortfolioPaymentRequest {
  tenantId: string;
  receivableId: string;
  historical: boolean;
}

/** A payment spread over the imported documents of a customer. */
export interface LegacyPaymentRequest extends PortfolioPaymentRequest {
  tenantId: string;
}

export interface RecordedPayment {
  payment: PortfolioPayment;
  /** A fresh portfolio, when it could be read after the payment. */
  portfolio?: Portfolio;
  refreshWarning?: string;
}

/** What recording a payment gives back: the receipt, or the operation queued on this device. */
export type RecordPaymentResult = RecordedPayment | OfflineQueuedResult;

/** What a "Cobrar" click opens: the clicked receivable of the customer. */
export interface PaymentCollectTarget {
  customerId: string;
  /** The row is an imported document (it has no sale). */
  historical: boolean;
  receivableId: string;
}
