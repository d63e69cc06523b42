// The supplier ranking's request to the remote API server.
import { apiRequest } from '../../core/api/apiRequest';
import type { SupplierPerformance, SupplierPerformanceAnswer } from './supplierPerformanceRecords';

export async function getSupplierPerformance(tenantId: string, signal?: AbortSignal): Promise<SupplierPerformance[]> {
  const answer = await apiRequest<SupplierPerformanceAnswer>('/v1/supplier-performance', tenantId, { signal });
  return answer.suppliers;
}
