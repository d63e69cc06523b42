import { useId } from 'react';
import { filterAndSortOrders, preparedSelection, type OrderFilters } from '../logic/orderFilter';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { DeliveryRoute } from '../records/deliveryRoute';
import { OrderCard } from './OrderCard';
import type { OrderCardActions } from './orderCardActions';
import { OrderFilterBar } from './OrderFilterBar';
import { ordersListTexts as texts } from './ordersListTexts';
import styles from './OrdersList.module.css';

export interface OrdersListProps {
  orders: readonly DeliveryOrder[];
  routes: readonly DeliveryRoute[];
  /** Ids ticked for the batch; only those still prepared count. */
  selection: readonly string[];
  /** Held by the page, so they outlive the batch view that replaces the list. */
  filters: OrderFilters;
  onFiltersChange(filters: OrderFilters): void;
  writesLocked: boolean;
  actions: OrderCardActions;
  onStartBatch(orders: DeliveryOrder[]): void;
}

/** The orders card: count, filters, the batch bar and the orders in working order. */
export function OrdersList({ orders, routes, selection, filters, onFiltersChange, writesLocked, actions, onStartBatch }: OrdersListProps) {
  const headingId = useId();
  const shown = filterAndSortOrders(orders, filters);
  const batch = preparedSelection(orders, selection);
  return (
    <section className={styles.ordersCard} aria-labelledby={headingId}>
      <header className={styles.listHeader}>
        <h2 id={headingId}>
          {texts.heading} <span className={styles.count}>{`${orders.length}${texts.registered}`}</span>
        </h2>
        <p className={styles.hint}>{texts.hint}</p>
      </header>
      <OrderFilterBar filters={filters} onChange={onFiltersChange} />
      {orders.some((order) => order.status === 'prepared') ? (
        <div className={styles.batchBar}>
          <p>{texts.batchHint}</p>
          <button type="button" className="primary-button" disabled={batch.length === 0} onClick={() => onStartBatch(batch)}>
            {texts.batchButton(batch.length)}
          </button>
        </div>
      ) : null}
      {shown.length === 0 ? (
        <p className={styles.empty}>{orders.length > 0 ? texts.noneForFilters : texts.noneYet}</p>
      ) : (
        <ul className={styles.orders}>
          {shown.map((order) => (
            <OrderCard
              key={order.id}
              order={order}
              routes={routes}
              selected={selection.includes(order.id)}
              writesLocked={writesLocked}
              actions={actions}
            />
          ))}
        </ul>
      )}
    </section>
  );
}
