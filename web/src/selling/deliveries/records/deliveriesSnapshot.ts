import type { DeliveryOrder } from './deliveryOrder';
import type { DeliveryRoute } from './deliveryRoute';

/** Everything the orders and routes page shows, read in one request. */
export interface DeliveriesSnapshot {
  orders: DeliveryOrder[];
  routes: DeliveryRoute[];
}
