import { apiRequest } from '../../core/api/apiRequest';
import type { Sale } from '../records/sale';

/** One saved sale read back whole, lines and payments included. */
export function getSale(saleId: string, tenantId: string): Promise<{ sale: Sale }> {
  return apiRequest<{ sale: Sale }>(`/v1/sales/${encodeURIComponent(saleId)}`, tenantId, {});
}
