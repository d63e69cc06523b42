// The orders' and routes' requests. None of them drops a cache or announces a change: the page reloads its
// own snapshot after each write, and no other page reads orders. The answers of writes are not
// read, since the reload shows what the server decided.
import { apiRequest, apiWrite } from '../../../core/api/apiRequest';
import type { DeliveriesSnapshot } from '../records/deliveriesSnapshot';
import type { DeliveryPackage, SaveDeliveryOrderRequest } from '../records/deliveryOrder';
import type { CreateDeliveryRouteRequest, DeliveryRoute, StopOutcome } from '../records/deliveryRoute';

const ordersPath = '/v1/deliveries/orders';
const routesPath = '/v1/deliveries/routes';

function orderPath(orderId: string, step: string): string {
  return `${ordersPath}/${encodeURIComponent(orderId)}/${step}`;
}

function routePath(routeId: string, step: string): string {
  return `${routesPath}/${encodeURIComponent(routeId)}/${step}`;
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

/** The created route, which the server answers as {route}; the view reads only its id. */
export async function createDeliveryRoute(request: CreateDeliveryRouteRequest, tenantId: string): Promise<DeliveryRoute> {
  const answer = await apiWrite<{ route: DeliveryRoute }>('POST', routesPath, tenantId, request);
  return answer.route;
}

/** Always the route's whole list of order ids, in the new stop order. */
export async function reorderRouteStops(routeId: string, orderIds: readonly string[], tenantId: string): Promise<void> {
  await apiWrite('POST', routePath(routeId, 'order'), tenantId, { orderIds });
}

export async function dispatchDeliveryRoute(routeId: string, tenantId: string): Promise<void> {
  await apiWrite('POST', routePath(routeId, 'dispatch'), tenantId, {});
}

/** `novelty` is the typed note, "" when none. */
export async function recordStopOutcome(stopId: string, outcome: StopOutcome, novelty: string, tenantId: string): Promise<void> {
  await apiWrite('POST', `/v1/deliveries/stops/${encodeURIComponent(stopId)}/outcome`, tenantId, { outcome, novelty });
}
