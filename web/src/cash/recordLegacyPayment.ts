import { getSupabaseClient } from '../core/api/hostedClient';
import { reserveFinancialIntent } from '../core/financialIntent/financialIntent';
import type { LegacyPaymentRequest, PortfolioPayment, RecordedPayment } from './customers/portfolioRecords';
import { hostedErrorText } from './hostedErrors';
import { isLegacyDataTenant } from './legacyIdentity';
import { announcePortfolioPayment, loadPortfolioAfterPayment } from './portfolioPaymentEffects';
import { portfolioPaymentTexts } from './portfolioPaymentTexts';

/**
 * Records a payment spread over a customer's imported documents, oldest first, through the
 * hosted service of the legacy-data tenant; no other tenant has imported documents to pay.
 */
export async function recordLegacyPayment(request: LegacyPaymentRequest): Promise<RecordedPayment> {
  if (!isLegacyDataTenant(request.tenantId)) throw new Error(portfolioPaymentTexts.legacyOtherTenant);
  const client = getSupabaseClient();
  if (!client) throw new Error(portfolioPaymentTexts.legacyOffline);
  const intent = await reserveFinancialIntent('inherited-portfolio', request.tenantId, { ...request }, request.requestId);
  const { data, error } = await client.rpc('record_velmora_legacy_payment', {
    p_amount_cop: request.amountCop,
    p_branch_id: request.branchId,
    p_customer_id: request.customerId,
    p_note: request.note ?? '',
    p_payment_method_id: request.paymentMethodId,
    p_request_id: intent.id,
    p_tenant_id: request.tenantId,
  });
  if (error || !data) throw new Error(hostedErrorText(error, portfolioPaymentTexts.legacyFailed));
  intent.acknowledge();
  announcePortfolioPayment(request.tenantId);
  const payment = data as PortfolioPayment;
  const portfolio = await loadPortfolioAfterPayment(request.tenantId);
  // The payment stands; only the fresh figures are missing, and paying again would pay twice.
  return portfolio ? { payment, portfolio } : { payment, refreshWarning: portfolioPaymentTexts.legacyRefreshWarning };
}
