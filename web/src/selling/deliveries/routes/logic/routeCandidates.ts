import type { DeliveryOrder } from '../../records/deliveryOrder';
import type { DeliveryRoute } from '../../records/deliveryRoute';

// A stop keeps its order off new routes unless it was not delivered on a route already finished:
// that order goes out again.
function holdsOrder(route: DeliveryRoute, outcome: string): boolean {
  return !(route.status === 'completed' && outcome === 'not_delivered');
}

/** The invoiced orders that may go on a new route, in snapshot order. */
export function ordersOfferedForNewRoute(orders: readonly DeliveryOrder[], routes: readonly DeliveryRoute[]): DeliveryOrder[] {
  const held = new Set<string>();
  for (const route of routes) {
    for (const stop of route.stops) if (holdsOrder(route, stop.outcome)) held.add(stop.orderId);
  }
  return orders.filter((order) => order.status === 'invoiced' && !held.has(order.id));
}
