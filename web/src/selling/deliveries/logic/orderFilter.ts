// Which orders the list shows and in what order: pending work first, and within each state the
// nearest delivery date, so late orders head the list.
import type { DeliveryOrder, DeliveryOrderStatus } from '../records/deliveryOrder';

export interface OrderFilters {
  /** "" for every state. */
  status: '' | DeliveryOrderStatus;
  /** YYYY-MM-DD or "" for no bound. */
  from: string;
  to: string;
}

const stateRank: Record<DeliveryOrderStatus, number> = { draft: 0, prepared: 1, invoiced: 2, cancelled: 3 };

type ListedOrder = Pick<DeliveryOrder, 'status' | 'deliveryDate' | 'createdAt' | 'number'>;

function compareOrders(a: ListedOrder, b: ListedOrder): number {
  return (
    stateRank[a.status] - stateRank[b.status] ||
    a.deliveryDate.localeCompare(b.deliveryDate) ||
    a.createdAt.localeCompare(b.createdAt) ||
    a.number.localeCompare(b.number)
  );
}

export function filterAndSortOrders<Order extends ListedOrder>(orders: readonly Order[], filters: OrderFilters): Order[] {
  return orders
    .filter(
      (order) =>
        (filters.status === '' || order.status === filters.status) &&
        (filters.from === '' || order.deliveryDate >= filters.from) &&
        (filters.to === '' || order.deliveryDate <= filters.to),
    )
    .sort(compareOrders);
}

/** The selected orders that are still "prepared", in snapshot order: the batch to invoice. */
export function preparedSelection<Order extends Pick<DeliveryOrder, 'id' | 'status'>>(
  orders: readonly Order[],
  selectedIds: readonly string[],
): Order[] {
  return orders.filter((order) => order.status === 'prepared' && selectedIds.includes(order.id));
}
