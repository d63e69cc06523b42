// The requests of supplier payables and payments; the assistant uses them as well.
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { reserveFinancialIntent } from '../../core/financialIntent/financialIntent';
import type {
  CreateSupplierPaymentRequest,
  CreateSupplierPaymentResponse,
  SupplierPayablesAnswer,
  SupplierPaymentFilters,
  SupplierPaymentsAnswer,
} from './payableRecords';

export const supplierPayablesPath = '/v1/supplier-payables';

export function listSupplierPayables(tenantId: string): Promise<SupplierPayablesAnswer> {
  return apiRequest<SupplierPayablesAnswer>(supplierPayablesPath, tenantId, {});
}

const filterOrder = ['from', 'paymentMethodId', 'supplierId', 'to'] as const;

/** The query of the non-empty filters in a fixed order; nothing, not even "?", without any. */
export function supplierPaymentsQuery(filters: SupplierPaymentFilters): string {
  const query = new URLSearchParams();
  for (const name of filterOrder) {
    const value = filters[name];
    if (value) query.set(name, value);
  }
  const text = query.toString();
  return text ? `?${text}` : '';
}

export function supplierPaymentsPath(filters: SupplierPaymentFilters): string {
  return `/v1/supplier-payments${supplierPaymentsQuery(filters)}`;
}

export function listSupplierPayments(tenantId: string, filters: SupplierPaymentFilters): Promise<SupplierPaymentsAnswer> {
  return apiRequest<SupplierPaymentsAnswer>(supplierPaymentsPath(filters), tenantId, {});
}

/**
 * Sends a payment under the stored request id of its content, so a retry whose answer was lost is
 * recorded once; the page's key is used only when no id is stored yet.
 */
export async function createSupplierPayment(request: CreateSupplierPaymentRequest, tenantId: string): Promise<CreateSupplierPaymentResponse> {
  const { idempotencyKey, ...content } = request;
  const intent = await reserveFinancialIntent('supplier-payment', tenantId, content, idempotencyKey);
  const answer = await apiWrite<CreateSupplierPaymentResponse>('POST', '/v1/supplier-payments', tenantId, { ...content, idempotencyKey: intent.id });
  intent.acknowledge();
  publishDataChange(tenantId, ['purchases']);
  return answer;
}
