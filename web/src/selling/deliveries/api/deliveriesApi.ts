// The orders' requests. None of them drops a cache or announces a change: the page reloads its
// own snapshot after each write, and no other page reads orders. The answers of writes are not
// read, since the reload shows what the server decided.
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import type { DeliveriesSnapshot } from '../records/deliveriesSnapshot';
import type { DeliveryPackage, SaveDeliveryOrderRequest } from '../records/deliveryOrder';

const ordersPath = '/v1/deliveries/orders';

function orderPath(orderId: string, step: string): string {
  return `${ordersPath}/${encodeURIComponent(orderId)}/${step}`;
}

export function loadDeliveries(tenantId: string): Promise<DeliveriesSnapshot> {
  return apiRequest<DeliveriesSnapshot>('/v1/deliveries', tenantId, {});
}

export async function saveDeliveryOrder(request: SaveDeliveryOrderRequest, tenantId: string): Promise<void> {
  await apiWrite('POST', ordersPath, tenantId, request);
}

export async function prepareDeliveryOrder(orderId: string, packages: DeliveryPackage[], tenantId: string): Promise<void> {
  await apiWrite('POST', orderPath(orderId, 'prepare'), tenantId, { packages });
}

export async function reopenDeliveryOrder(orderId: string, tenantId: string): Promise<void> {
  await apiWrite('POST', orderPath(orderId, 'reopen'), tenantId, {});
}

export async function cancelDeliveryOrder(orderId: string, tenantId: string): Promise<void> {
  await apiWrite('POST', orderPath(orderId, 'cancel'), tenantId, {});
}
