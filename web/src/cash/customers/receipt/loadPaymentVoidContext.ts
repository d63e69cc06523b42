import { getSupabaseClient } from '../../../core/api/hostedClient';
import { voidErrorMessage } from './voidErrorMessage';
import type { PaymentVoidContext, VoidOption } from './voidRecords';
import { voidTexts } from './voidTexts';

function isOptionList(value: unknown): value is VoidOption[] {
  return Array.isArray(value);
}

/** The shifts and refund methods a void of this payment may use, and whether it is void already. */
export async function loadPaymentVoidContext(tenantId: string, paymentId: string): Promise<PaymentVoidContext> {
  const client = getSupabaseClient();
  if (!client) throw new Error(voidTexts.offline);
  const { data, error } = await client.rpc('portfolio_payment_void_context_v1', { p_tenant_id: tenantId, p_payment_id: paymentId });
  if (error) throw new Error(voidErrorMessage(error.message));
  const answer = (data ?? {}) as Partial<PaymentVoidContext>;
  if (!isOptionList(answer.sessions) || !isOptionList(answer.paymentMethods)) throw new Error(voidTexts.contextIncomplete);
  return { voided: answer.voided === true, sessions: answer.sessions, paymentMethods: answer.paymentMethods };
}
