// How an order's state reads in the list and in its filter, with the delivery outcome that the
// routes report for invoiced orders.
import type { DeliveryOrder, DeliveryOrderStatus } from '../records/deliveryOrder';
import type { DeliveryRoute } from '../records/deliveryRoute';

const filterLabels: Record<DeliveryOrderStatus, string> = {
  draft: 'Por preparar',
  prepared: 'Listos para facturar',
  invoiced: 'Facturados',
  cancelled: 'Cancelados',
};

/** The options of the "Estado" filter, "Todos" (no filter) first. */
export const orderFilterOptions: readonly { value: '' | DeliveryOrderStatus; label: string }[] = [
  { value: '', label: 'Todos' },
  ...(Object.keys(filterLabels) as DeliveryOrderStatus[]).map((value) => ({ value, label: filterLabels[value] })),
];

const outcomeSuffixes: Record<string, string> = {
  not_delivered: ' · No entregado; pendiente de nueva ruta',
  delivered: ' · Entregado',
};

function orderStatusLabel(order: Pick<DeliveryOrder, 'status' | 'saleNumber'>): string {
  switch (order.status) {
    case 'draft':
      return 'Por preparar';
    case 'prepared':
      return 'Listo para facturar';
    case 'invoiced':
      return `Facturado ${order.saleNumber ?? ''}`;
    case 'cancelled':
      return 'Cancelado';
  }
}

/** The outcome of the order's stop on the route created last (createdAt compared as text). */
function latestOrderOutcome(orderId: string, routes: readonly DeliveryRoute[]): string | undefined {
  let latest: { createdAt: string; outcome: string } | undefined;
  for (const route of routes) {
    const stop = route.stops.find((candidate) => candidate.orderId === orderId);
    if (stop !== undefined && (latest === undefined || route.createdAt > latest.createdAt)) {
      latest = { createdAt: route.createdAt, outcome: stop.outcome };
    }
  }
  return latest?.outcome;
}

/** The state label followed by the latest delivery outcome, when it is one the list names. */
export function orderListLabel(
  order: Pick<DeliveryOrder, 'id' | 'status' | 'saleNumber'>,
  routes: readonly DeliveryRoute[],
): string {
  const outcome = latestOrderOutcome(order.id, routes);
  return orderStatusLabel(order) + (outcome === undefined ? '' : (outcomeSuffixes[outcome] ?? ''));
}
