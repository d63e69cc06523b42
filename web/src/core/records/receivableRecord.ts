// The portfolio's receivable. It lives in core because offline writes change the cached
// portfolio; the cash folder re-exports it as its own.

export type ReceivableStatus = 'current' | 'due_soon' | 'overdue' | 'paid';

// One credit invoice, or one imported legacy document (saleId empty).
export interface Receivable {
  id: string;
  saleId: string;
  saleNumber: string;
  customerId: string;
  customerName: string;
  customerDocumentNumber: string;
  issuedAt: string;
  /** A calendar date YYYY-MM-DD, or empty. */
  dueAt: string;
  installmentCount: number;
  principalCop: number;
  interestCop: number;
  totalDueCop: number;
  paidCop: number;
  balanceCop: number;
  status: ReceivableStatus;
}
