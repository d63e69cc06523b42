import { getSupabaseClient } from '../../core/api/hostedClient';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { CustomerAdvanceRequest, CustomerAdvanceResult } from './advanceLedgerRecords';
import { advanceErrorMessage } from './advanceErrorMessage';
import { advanceRequestTexts } from './advancePageTexts';

type Procedure = 'record_customer_advance_v1' | 'refund_customer_advance_v1';

// The page's request id goes as it is: the server answers a repeat of the same content with the
// first result, which makes a retry after a lost answer record one advance.
async function callAdvanceProcedure(procedure: Procedure, offlineText: string, args: Record<string, unknown>, tenantId: string) {
  const client = getSupabaseClient();
  if (!client) throw new Error(offlineText);
  let answer: { data: unknown; error: { message?: string } | null };
  try {
    answer = await client.rpc(procedure, args);
  } catch (failure) {
    throw new Error(advanceErrorMessage(failure instanceof Error ? failure.message : ''));
  }
  if (answer.error) throw new Error(advanceErrorMessage(String(answer.error.message ?? '')));
  // Recording cash writes into the shift's journal, so the cash page reads again too.
  publishDataChange(tenantId, ['advances', 'cash']);
  return answer.data as CustomerAdvanceResult;
}

function commonArguments(request: CustomerAdvanceRequest) {
  return {
    p_amount_cop: request.amountCop,
    p_branch_id: request.branchId,
    p_customer_id: request.customerId,
    p_payment_method_id: request.paymentMethodId,
    p_reference: request.reference,
    p_request_id: request.requestId,
    p_tenant_id: request.tenantId,
  };
}

/** Records money a customer paid ahead; the answer carries the receipt's id and number. */
export function recordCustomerAdvance(request: CustomerAdvanceRequest): Promise<CustomerAdvanceResult> {
  return callAdvanceProcedure(
    'record_customer_advance_v1',
    advanceRequestTexts.recordOffline,
    { ...commonArguments(request), p_effective_on: request.effectiveOn },
    request.tenantId,
  );
}

/** Gives back part or all of the customer's available balance; the server holds it to the owner. */
export function refundCustomerAdvance(request: CustomerAdvanceRequest): Promise<CustomerAdvanceResult> {
  return callAdvanceProcedure('refund_customer_advance_v1', advanceRequestTexts.refundOffline, commonArguments(request), request.tenantId);
}
