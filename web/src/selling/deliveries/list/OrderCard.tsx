import { orderListLabel } from '../logic/orderStatus';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { DeliveryRoute } from '../records/deliveryRoute';
import type { OrderCardActions } from './orderCardActions';
import { ordersListTexts as texts } from './ordersListTexts';
import styles from './OrdersList.module.css';

interface OrderCardProps {
  order: DeliveryOrder;
  routes: readonly DeliveryRoute[];
  selected: boolean;
  /** A write runs or the form saves: no second write may start. */
  writesLocked: boolean;
  actions: OrderCardActions;
}

function placeText(order: DeliveryOrder): string {
  return `${order.address}${order.city ? `, ${order.city}` : ''} · ${order.deliveryDate}`;
}

/** One order of the list: what and where on the left, what can be done in its state on the right. */
export function OrderCard({ order, routes, selected, writesLocked, actions }: OrderCardProps) {
  const packageCount = order.packages.length;
  const open = order.status === 'draft' || order.status === 'prepared';
  return (
    <li className={styles.card}>
      <div className={styles.cardInfo}>
        <strong>{`${order.number} · ${order.customerName}`}</strong>
        <span>{placeText(order)}</span>
        <span>{texts.lineSummary(order.lines.length, packageCount, orderListLabel(order, routes))}</span>
      </div>
      <div className={order.status === 'invoiced' ? `${styles.cardActions} ${styles.invoicedActions}` : styles.cardActions}>
        {order.status === 'draft' ? (
          <>
            <button type="button" disabled={writesLocked} onClick={() => actions.onEdit(order)}>
              {texts.edit}
            </button>
            <button type="button" disabled={writesLocked} onClick={() => actions.onPrepare(order)}>
              {texts.prepare}
            </button>
          </>
        ) : null}
        {order.status === 'prepared' ? (
          <>
            <label className={styles.batchCheck}>
              <input
                type="checkbox"
                aria-label={texts.selectForBatch(order.number)}
                checked={selected}
                onChange={(event) => actions.onSelect(order, event.target.checked)}
              />
              {texts.includeInBatch}
            </label>
            <button type="button" disabled={writesLocked} onClick={() => actions.onReopen(order)}>
              {texts.reopen}
            </button>
            <button type="button" className="primary-button" disabled={writesLocked} onClick={() => actions.onInvoice(order)}>
              {texts.invoice}
            </button>
          </>
        ) : null}
        {order.status === 'invoiced' ? (
          <>
            <button type="button" onClick={() => actions.onShowInvoice(order)}>
              {texts.showInvoice}
            </button>
            <details className={styles.labels}>
              <summary>{texts.labels(packageCount)}</summary>
              <div className={styles.labelList}>
                {order.packages.map((pack) => (
                  <button key={pack.number} type="button" onClick={() => actions.onPrintLabel(order, pack.number)}>
                    {texts.label(pack.number, packageCount)}
                  </button>
                ))}
              </div>
            </details>
          </>
        ) : null}
        {open ? (
          <button
            type="button"
            className={styles.cancelButton}
            aria-label={texts.cancel(order.number)}
            title={texts.cancelTitle}
            disabled={writesLocked}
            onClick={() => actions.onCancel(order)}
          >
            ×
          </button>
        ) : null}
      </div>
    </li>
  );
}
