import type { DeliveriesSnapshot } from '../../records/deliveriesSnapshot';
import type { DeliveryRoute } from '../../records/deliveryRoute';
import { routeTexts } from './routeTexts';

/**
 * The route to print, taken from a freshly loaded snapshot. A route that vanished or a stop whose
 * order is missing refuses, so a sheet never goes out with stale or incomplete data.
 */
export function verifiedRoute(snapshot: DeliveriesSnapshot, routeId: string): DeliveryRoute {
  const route = snapshot.routes.find((candidate) => candidate.id === routeId);
  const orderIds = new Set(snapshot.orders.map((order) => order.id));
  if (!route || route.stops.some((stop) => !orderIds.has(stop.orderId))) throw new Error(routeTexts.verifyFailed);
  return route;
}
