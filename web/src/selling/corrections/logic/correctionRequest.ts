// The body of a correction as the server reads it: keys in their order, lines without their view
// keys or lists, payments with only the fields they carry, and the refund plan in a replacement.
import type { CorrectionPayment, SaleCorrectionRequest } from '../api/correctionRecords';
import type { RefundPlanEntry } from '../refund/refundPlan';
import type { CorrectionLine } from './correctionLines';

export interface CorrectionContent {
  expectedRevision: number;
  requestId: string;
  internalNote: string;
  lines: readonly CorrectionLine[];
  payments: readonly CorrectionPayment[];
  /** Only in the replacement flow, once the operator confirmed it. */
  refundPlan?: RefundPlanEntry[];
}

function paymentSent(payment: CorrectionPayment): CorrectionPayment {
  const sent: CorrectionPayment = { paymentMethodId: payment.paymentMethodId, amountCop: payment.amountCop };
  if (payment.destination !== undefined) sent.destination = payment.destination;
  if (payment.reference !== undefined) sent.reference = payment.reference;
  return sent;
}

export function saleCorrectionRequest(content: CorrectionContent): SaleCorrectionRequest {
  const request: SaleCorrectionRequest = {
    expectedRevision: content.expectedRevision,
    requestId: content.requestId,
    internalNote: content.internalNote.trim(),
    lines: content.lines.map(({ productId, quantity, unitPriceCop, discountPercent }) => ({ productId, quantity, unitPriceCop, discountPercent })),
    payments: content.payments.map(paymentSent),
  };
  if (content.refundPlan !== undefined) {
    request.replacementConfirmed = true;
    request.refundPlan = content.refundPlan;
  }
  return request;
}
