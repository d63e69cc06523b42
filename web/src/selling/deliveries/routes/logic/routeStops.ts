import type { DeliveryRoute, RouteStop } from '../../records/deliveryRoute';

/** The stops as they are shown and printed: by position. */
export function stopsInOrder(route: DeliveryRoute): RouteStop[] {
  return [...route.stops].sort((a, b) => a.position - b.position);
}

/**
 * The route's whole list of order ids after "↑" ("up") or "↓" ("down") on the stop at `index`
 * of the position order; a move past either end leaves the list as it is.
 */
export function swapStopOrder(route: DeliveryRoute, index: number, direction: 'up' | 'down'): string[] {
  const orderIds = stopsInOrder(route).map((stop) => stop.orderId);
  const other = direction === 'up' ? index - 1 : index + 1;
  if (index < 0 || other < 0 || index >= orderIds.length || other >= orderIds.length) return orderIds;
  [orderIds[index], orderIds[other]] = [orderIds[other], orderIds[index]];
  return orderIds;
}
