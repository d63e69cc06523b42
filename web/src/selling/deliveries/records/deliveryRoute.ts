// A delivery route with its stops, as the orders snapshot carries it. The orders list reads the
// stops' outcomes; the routes view plans and drives them.

export interface RouteStop {
  id: string;
  orderId: string;
  /** Stops are always shown sorted by it. */
  position: number;
  /** "pending", "delivered" or "not_delivered"; any other reads as not delivered. */
  outcome: string;
  novelty?: string;
}

export interface DeliveryRoute {
  id: string;
  number: string;
  /** YYYY-MM-DD. */
  date: string;
  driver: string;
  status: string;
  createdAt: string;
  stops: RouteStop[];
}

/** What the operator records for a stop on the road. */
export type StopOutcome = 'delivered' | 'not_delivered';

/** The body of a route creation; the key order is the order sent. */
export interface CreateDeliveryRouteRequest {
  /** Chosen by the page and kept across retries, so a retry creates the same route. */
  routeId: string;
  /** YYYY-MM-DD. */
  date: string;
  driver: string;
  /** In the order the boxes were ticked. */
  orderIds: string[];
}
