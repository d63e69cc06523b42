import { getSupabaseClient } from '../core/api/hostedClient';
import { reserveFinancialIntent } from '../core/financialIntent/financialIntent';
import type { InvoicePaymentRequest, PortfolioPayment, RecordedPayment } from './customers/portfolioRecords';
import { hostedErrorText } from './hostedErrors';
import { isLegacyDataTenant } from './legacyIdentity';
import { announcePortfolioPayment, loadPortfolioAfterPayment, refusalCode } from './portfolioPaymentEffects';
import { invoicePaymentRefusals, portfolioPaymentTexts } from './portfolioPaymentTexts';

const refusalTexts = new Map(invoicePaymentRefusals);

function failureText(error: { message?: string; code?: string } | null): string {
  const code = refusalCode(error?.message, refusalTexts.keys());
  return code ? (refusalTexts.get(code) as string) : hostedErrorText(error, portfolioPaymentTexts.invoiceFailed);
}

/**
 * Records a payment against one receivable through the hosted service: an invoice of Tendral, or
 * an imported document of the legacy-data tenant. Its request id stays reserved until the service
 * confirms, so pressing again after a failure sends the same one.
 */
export async function recordInvoicePayment(request: InvoicePaymentRequest): Promise<RecordedPayment> {
  const client = getSupabaseClient();
  if (!client) throw new Error(portfolioPaymentTexts.invoiceOffline);
  if (request.historical && !isLegacyDataTenant(request.tenantId)) throw new Error(portfolioPaymentTexts.invoiceLegacyOtherTenant);
  const procedure = request.historical ? 'record_velmora_legacy_invoice_payment' : 'record_portfolio_invoice_payment';
  const intent = await reserveFinancialIntent(procedure, request.tenantId, { ...request }, request.requestId);
  const { data, error } = await client.rpc(procedure, {
    p_tenant_id: request.tenantId,
    p_customer_id: request.customerId,
    p_branch_id: request.branchId,
    p_payment_method_id: request.paymentMethodId,
    p_amount_cop: request.amountCop,
    p_note: request.note ?? '',
    p_receivable_id: request.receivableId,
    p_request_id: intent.id,
  });
  if (error || !data) throw new Error(failureText(error));
  intent.acknowledge();
  announcePortfolioPayment(request.tenantId);
  return { payment: data as PortfolioPayment, portfolio: await loadPortfolioAfterPayment(request.tenantId) };
}
