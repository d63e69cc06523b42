// The supplier-return requests to the remote API server.
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { CreateSupplierReturnRequest, CreateSupplierReturnResponse, SupplierReturn, SupplierReturnsAnswer } from './supplierReturnRecords';

/** A return takes units out of stock, so the inventory's cached bootstrap goes too. */
export async function createSupplierReturn(request: CreateSupplierReturnRequest, tenantId: string): Promise<CreateSupplierReturnResponse> {
  const answer = await apiWrite<CreateSupplierReturnResponse>('POST', '/v1/supplier-returns', tenantId, request);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['purchases', 'inventory', 'products']);
  return answer;
}

export const supplierReturnsPath = '/v1/supplier-returns';

/** Newest first. */
export async function listSupplierReturns(tenantId: string, signal?: AbortSignal): Promise<SupplierReturn[]> {
  const answer = await apiRequest<SupplierReturnsAnswer>(supplierReturnsPath, tenantId, { signal });
  return answer.returns;
}
