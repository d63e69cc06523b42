import { invalidateCommercialBootstrap } from '../../../core/api/bootstrapCaches';
import { getSupabaseClient } from '../../../core/api/hostedClient';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import { reserveFinancialIntent } from '../../../core/financialIntent/financialIntent';
import { voidErrorMessage } from './voidErrorMessage';
import type { PaymentVoidRecord, PaymentVoidRequest } from './voidRecords';
import { voidTexts } from './voidTexts';

const voidKind = 'void_portfolio_payment_v1';

/** Only an answer that names this very request and payment proves the void was stored. */
function isConfirmedVoid(answer: unknown, requestId: string, paymentId: string): answer is PaymentVoidRecord {
  if (answer === null || typeof answer !== 'object') return false;
  const record = answer as Record<string, unknown>;
  return (
    record.id === requestId &&
    record.payment_id === paymentId &&
    typeof record.created_at === 'string' &&
    typeof record.created_by === 'string' &&
    typeof record.reason === 'string'
  );
}

/**
 * Voids a payment through the hosted service. The request id is reserved for this content and
 * released only once the answer confirms the void, so every retry after a failure or a doubtful
 * answer goes out under the same id and the service applies it at most once.
 */
export async function voidPortfolioPayment(tenantId: string, request: PaymentVoidRequest): Promise<PaymentVoidRecord> {
  const client = getSupabaseClient();
  if (!client) throw new Error(voidTexts.offline);
  const intent = await reserveFinancialIntent(voidKind, tenantId, { ...request });
  const { data, error } = await client.rpc(voidKind, {
    p_tenant_id: tenantId,
    p_payment_id: request.paymentId,
    p_request_id: intent.id,
    p_expected_amount: request.expectedAmount,
    p_reason: request.reason,
    p_mode: request.mode,
    p_cash_session_id: request.cashSessionId,
    p_refund_payment_method_id: request.mode === 'refund' ? (request.refundPaymentMethodId ?? null) : null,
    p_reference: request.reference,
  });
  if (error) throw new Error(voidErrorMessage(error.message));
  if (!isConfirmedVoid(data, intent.id, request.paymentId)) throw new Error(voidTexts.uncertain);
  intent.acknowledge();
  invalidateCommercialBootstrap(tenantId);
  publishDataChange(tenantId, ['cash', 'commercial', 'portfolio']);
  return data;
}
