import type { DeliveryOrder } from '../records/deliveryOrder';
import type { DeliveryRoute } from '../records/deliveryRoute';

/**
 * What the orders page's print dialog shows: the label of one package of an order, or the sheet
 * of a route checked against fresh data (with the orders of that same answer).
 */
export type DeliveryPrintTarget =
  | { kind: 'packageLabel'; order: DeliveryOrder; packageNumber: number }
  | { kind: 'routeSheet'; route: DeliveryRoute; ordersById: ReadonlyMap<string, DeliveryOrder> };
