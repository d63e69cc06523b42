// What the server keeps about corrections and internal voids of sales, as the requests carry it.
import type { RefundPlanEntry } from '../refund/refundPlan';

/** One saved correction of a remittance, shown in its history as "#revision". */
export interface SaleCorrection {
  id: string;
  revision: number;
  correctedAt: string;
  internalNote: string;
}

/**
 * How a remittance may be corrected. mode "replacement" voids the original and saves a linked
 * replacement; "protected" and "fiscal" allow no correction; anything else edits in place.
 */
export interface CorrectionContext {
  mode: string;
  /** Why a protected document cannot be corrected. */
  reason?: string;
  /** Money received on the original that the replacement gives back or keeps as a balance. */
  refundableCop?: number;
  /** The money may stay as an internal credit note (never for the generic final consumer). */
  creditNoteAllowed?: boolean;
  /** Credit still owed on the original. */
  remainingCop?: number;
  /** Customer advances that voiding the original gives back. */
  advanceRestoredCop?: number;
  /** Present on a replacement: the number of the document it replaced. */
  originalNumber?: string;
}

interface CorrectionRequestLine {
  productId: string;
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
}

export interface CorrectionPayment {
  paymentMethodId: string;
  amountCop: number;
  destination?: string;
  reference?: string;
}

/** The body of a correction; the key order is the order sent. */
export interface SaleCorrectionRequest {
  /** How many corrections the operator saw, so the server can refuse an out-of-date edit. */
  expectedRevision: number;
  requestId: string;
  internalNote: string;
  lines: CorrectionRequestLine[];
  payments: CorrectionPayment[];
  replacementConfirmed?: true;
  refundPlan?: RefundPlanEntry[];
}

export interface InternalVoidPreview {
  refundableCop: number;
  creditNoteAllowed: boolean;
  advanceRestoredCop: number;
}

/** The body of an internal void; the key order is the order sent. */
export interface InternalVoidRequest {
  requestId: string;
  /** The total the operator saw, so the server can refuse a void of a sale that changed. */
  expectedTotalCop: number;
  internalNote: string;
  cancellationConfirmed: true;
  refundPlan: RefundPlanEntry[];
}

interface CancellationRefund {
  /** The method's name as the server gives it, shown unchanged. */
  method: string;
  amountCop: number;
  reference: string;
}

/** The answer of a void. */
export interface SaleCancellation {
  /** The voided sale's number. */
  number: string;
  creditNoteNumber?: string;
  creditNoteCop?: number;
  internalNote: string;
  createdAt: string;
  createdBy: string;
  refundMethods: CancellationRefund[];
}

/** A void record as the cancellations list gives it (snake_case keys, unlike the void's answer). */
export interface SaleCancellationEntry {
  sale_id: string;
  internal_note: string;
  created_at?: string;
  created_by?: string;
  refund_methods: CancellationRefund[];
}
