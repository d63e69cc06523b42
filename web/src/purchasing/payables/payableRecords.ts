// What is owed to suppliers and what was paid to them, as the server answers it.

export interface SupplierPayable {
  id: string;
  supplierId: string;
  supplierName: string;
  supplierInvoiceNumber: string;
  purchaseNumber: string;
  /** YYYY-MM-DD. */
  dueAt: string;
  /** The invoice's payable amount. */
  originalCop: number;
  paidCop: number;
  balanceCop: number;
  /** "overdue", "paid", or another value for an open invoice. */
  status: string;
  daysOverdue?: number;
}

export interface SupplierPayablesSummary {
  openInvoiceCount: number;
  overdueCop: number;
  overdueInvoiceCount: number;
  supplierCount: number;
  totalBalanceCop: number;
}

export interface SupplierPayablesAnswer {
  payables: SupplierPayable[];
  summary: SupplierPayablesSummary;
}

export const emptyPayablesSummary: SupplierPayablesSummary = {
  openInvoiceCount: 0,
  overdueCop: 0,
  overdueInvoiceCount: 0,
  supplierCount: 0,
  totalBalanceCop: 0,
};

/** The body of a new payment: one invoice, paid by the whole amount. */
export interface CreateSupplierPaymentRequest {
  supplierId: string;
  valueCop: number;
  applications: [{ payableId: string; amountCop: number }];
  paymentMethodId: string;
  /** YYYY-MM-DD. */
  paidAt: string;
  reference?: string;
  notes?: string;
  /** Kept for every retry of the same content until the server confirms it. */
  idempotencyKey: string;
}

interface SupplierPaymentApplication {
  payableId: string;
  supplierInvoiceNumber: string;
  purchaseNumber: string;
  /** What the payment applied to the invoice. */
  amountCop: number;
  /** The applied amount plus the withholdings that go with it. */
  grossValueCop: number;
  retefuenteCop: number;
  reteivaCop: number;
  reteicaCop: number;
  otherWithholdingCop: number;
}

export interface SupplierPayment {
  id: string;
  number: string;
  paidAt: string;
  supplierName: string;
  supplierIdentificationNumber: string;
  paymentMethodName: string;
  valueCop: number;
  reference?: string | null;
  notes?: string | null;
  applications: SupplierPaymentApplication[];
}

export interface CreateSupplierPaymentResponse {
  payment: SupplierPayment;
}

export interface SupplierPaymentsSummary {
  paymentCount: number;
  totalPaidCop: number;
  totalWithheldCop: number;
}

export interface SupplierPaymentsAnswer {
  payments: SupplierPayment[];
  summary: SupplierPaymentsSummary;
}

export const emptyPaymentsSummary: SupplierPaymentsSummary = { paymentCount: 0, totalPaidCop: 0, totalWithheldCop: 0 };

/** Filters of the payments list; empty or absent ones are not sent. */
export interface SupplierPaymentFilters {
  from?: string;
  paymentMethodId?: string;
  supplierId?: string;
  to?: string;
}
