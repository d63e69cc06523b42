// The internal void of a remittance: what it would give back, the void itself and the records
// of past voids. A retried void must reach the server byte for byte as the first attempt did,
// so the request travels as the JSON text frozen at that attempt.
import { apiRequest } from '../../../core/api/apiRequest';
import { invalidateCommercialBootstrap, invalidateInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import type { RefundPlanEntry } from '../refund/refundPlan';
import { salePath } from './salePath';
import type { InternalVoidPreview, InternalVoidRequest, SaleCancellation, SaleCancellationEntry } from './correctionRecords';

export function getInternalVoidPreview(saleId: string, tenantId: string): Promise<{ preview: InternalVoidPreview }> {
  return apiRequest(`${salePath(saleId)}/internal-void-preview`, tenantId, {});
}

export function listSaleCancellations(tenantId: string): Promise<{ cancellations: SaleCancellationEntry[] }> {
  return apiRequest('/v1/sales/cancellations', tenantId, {});
}

/** The void's body as sent, keys in their order; made once per void and reused for every retry. */
export function internalVoidBodyText(content: {
  requestId: string;
  expectedTotalCop: number;
  internalNote: string;
  refundPlan: RefundPlanEntry[];
}): string {
  const body: InternalVoidRequest = {
    requestId: content.requestId,
    expectedTotalCop: content.expectedTotalCop,
    internalNote: content.internalNote.trim(),
    cancellationConfirmed: true,
    refundPlan: content.refundPlan,
  };
  return JSON.stringify(body);
}

export async function voidSaleInternally(saleId: string, frozenBody: string, tenantId: string): Promise<{ cancellation: SaleCancellation }> {
  const answer = await apiRequest<{ cancellation: SaleCancellation }>(`${salePath(saleId)}/internal-void`, tenantId, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: frozenBody,
  });
  invalidateCommercialBootstrap(tenantId);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['sales', 'cash', 'inventory', 'products', 'commercial', 'portfolio', 'advances']);
  return answer;
}
