// The supplier ranking's request to the remote API server.
import { apiRequest } from '../../core/api/apiRequest';
import type { SupplierPerformance, SupplierPerformanceAnswer } from './supplierPerformanceRecords';

export const supplierPerformancePath = '/v1/supplier-performance';

export async function getSupplierPerformance(tenantId: string, signal?: AbortSignal): Promise<SupplierPerformance[]> {
  const answer = await apiRequest<SupplierPerformanceAnswer>(supplierPerformancePath, tenantId, { signal });
  return answer.suppliers;
}
