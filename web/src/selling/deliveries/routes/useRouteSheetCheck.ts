import { useRef, useState } from 'react';
import { loadDeliveries } from '../api/deliveriesApi';
import { operationFailureText } from '../form/operationFailureText';
import type { DeliveriesSnapshot } from '../records/deliveriesSnapshot';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { DeliveryRoute } from '../records/deliveryRoute';
import { verifiedRoute } from './logic/routeVerification';

export interface RouteSheetCheckInputs {
  tenantId: string;
  setSnapshot(snapshot: DeliveriesSnapshot): void;
  setMessage(message: string): void;
  /** The route as the fresh answer has it, with the orders of that answer. */
  onVerified(route: DeliveryRoute, ordersById: ReadonlyMap<string, DeliveryOrder>): void;
}

/**
 * A route sheet is never printed from stale data: the snapshot is read again and the route and
 * every stop's order must be in it. The message line keeps what it showed until a failure.
 */
export function useRouteSheetCheck({ tenantId, setSnapshot, setMessage, onVerified }: RouteSheetCheckInputs) {
  const running = useRef(false);
  const [checking, setChecking] = useState(false);

  async function checkRouteSheet(routeId: string) {
    if (running.current) return;
    running.current = true;
    setChecking(true);
    try {
      const fresh = await loadDeliveries(tenantId);
      setSnapshot(fresh);
      const route = verifiedRoute(fresh, routeId);
      onVerified(route, new Map(fresh.orders.map((order) => [order.id, order])));
    } catch (failure) {
      setMessage(operationFailureText(failure));
    } finally {
      running.current = false;
      setChecking(false);
    }
  }

  return { checking, checkRouteSheet };
}
