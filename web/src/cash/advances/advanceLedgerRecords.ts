import type { CustomerAdvanceEvent } from '../advanceRecords';

/** One movement of the tenant's advance ledger, with the customer and, for a use, the invoice. */
export interface AdvanceLedgerMovement extends CustomerAdvanceEvent {
  customerId: string;
  customerName: string;
  customerDocument: string;
  branchId?: string;
  /** The cash shift that received or paid the money. */
  cashSessionId?: string;
  saleNumber?: string;
  saleBranchId?: string;
  saleCashSessionId?: string;
}

/** A use, refund or reversed use charged to one received advance, with the part charged to it. */
export interface AdvanceApplication {
  movement: AdvanceLedgerMovement;
  amountCop: number;
}

/** One received advance and how much of it was used, given back and is left. */
export interface AdvanceReceiptAllocation {
  movement: AdvanceLedgerMovement;
  appliedCop: number;
  refundedCop: number;
  availableCop: number;
  applications: AdvanceApplication[];
}

export interface AdvanceReceiptTotals {
  receivedCop: number;
  appliedCop: number;
  refundedCop: number;
  availableCop: number;
}

export interface AdvanceMethodTotals {
  name: string;
  receivedCop: number;
  refundedCop: number;
}

/** The advances of a branch in a shift or a date range. */
export interface AdvanceCashSummary {
  receivedCop: number;
  usedCop: number;
  refundedCop: number;
  availableCop: number;
  methods: AdvanceMethodTotals[];
}

/** What the page sends to record or refund an advance; effectiveOn only when recording. */
export interface CustomerAdvanceRequest {
  amountCop: number;
  branchId: string;
  customerId: string;
  effectiveOn?: string;
  paymentMethodId: string;
  reference: string;
  requestId: string;
  tenantId: string;
}

/** The procedure's answer: at least the receipt's id and number. */
export interface CustomerAdvanceResult {
  id: string;
  number: string;
  [column: string]: unknown;
}
