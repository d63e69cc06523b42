import { recordPortfolioPayment } from '../../../core/offline/offlineWrites';
import { isOfflineQueued } from '../../../core/sync/syncRecords';
import type { Receivable } from '../../receivableRecord';
import { recordInvoicePayment } from '../../recordInvoicePayment';
import { recordLegacyPayment } from '../../recordLegacyPayment';
import { isLegacyReceivable } from '../logic/paymentTargets';
import type { PortfolioPaymentRequest, RecordPaymentResult, RecordedPayment } from '../portfolioRecords';
import { paymentDialogTexts } from './paymentDialogTexts';

export interface PaymentDraft {
  requestId: string;
  amountCop: number;
  branchId: string;
  customerId: string;
  note: string;
  paymentMethodId: string;
}

/** The request of a payment; a blank note is left out. */
export function paymentRequestOf(draft: PaymentDraft): PortfolioPaymentRequest {
  const note = draft.note.trim();
  return {
    requestId: draft.requestId,
    amountCop: draft.amountCop,
    branchId: draft.branchId,
    customerId: draft.customerId,
    ...(note ? { note } : {}),
    paymentMethodId: draft.paymentMethodId,
  };
}

function isRecordedPayment(answer: unknown): answer is RecordedPayment {
  return typeof answer === 'object' && answer !== null && typeof (answer as RecordedPayment).payment === 'object' && (answer as RecordedPayment).payment !== null;
}

/**
 * Sends a payment where it belongs: one selected receivable through its hosted procedure, all the
 * imported documents through the legacy one, all the Tendral invoices through the API (the only
 * payment a desktop can queue while offline).
 */
export async function submitPortfolioPayment(
  request: PortfolioPaymentRequest,
  tenantId: string,
  selected: Receivable | null,
  historical: boolean,
): Promise<RecordPaymentResult> {
  if (selected) return recordInvoicePayment({ ...request, tenantId, receivableId: selected.id, historical: isLegacyReceivable(selected) });
  if (historical) return recordLegacyPayment({ ...request, tenantId });
  const answer = await recordPortfolioPayment(request, tenantId);
  if (isOfflineQueued(answer) || isRecordedPayment(answer)) return answer;
  throw new Error(paymentDialogTexts.failed);
}
