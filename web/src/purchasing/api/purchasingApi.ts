// The purchasing requests to the remote API server; writes announce what they changed.
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { CreatePurchaseRequest, CreatePurchaseResponse } from '../records/purchase';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import type { CreateSupplierRequest, CreateSupplierResponse } from '../records/supplier';

export function loadPurchasingBootstrap(tenantId: string): Promise<PurchasingBootstrap> {
  return apiRequest<PurchasingBootstrap>('/v1/purchasing/bootstrap', tenantId, {});
}

export async function createSupplier(request: CreateSupplierRequest, tenantId: string): Promise<CreateSupplierResponse> {
  const answer = await apiWrite<CreateSupplierResponse>('POST', '/v1/suppliers', tenantId, request);
  publishDataChange(tenantId, ['purchases']);
  return answer;
}

/** Stock and costs change with a purchase, so the inventory's cached bootstrap goes too. */
export async function createPurchase(request: CreatePurchaseRequest, tenantId: string): Promise<CreatePurchaseResponse> {
  const answer = await apiWrite<CreatePurchaseResponse>('POST', '/v1/purchases', tenantId, request);
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['purchases', 'inventory', 'products']);
  return answer;
}
