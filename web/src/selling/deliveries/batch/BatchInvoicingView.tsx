import { useState } from 'react';
import type { TenantBranding } from '../../../core/theme/tenantBranding';
import { InvoicePage } from '../../InvoicePage';
import {
  batchOrderLabel,
  batchView,
  chooseBatchOrder,
  continueWithNextOrder,
  leaveOrderPending,
  recordBatchError,
  recordBatchInvoice,
  setBatchBusy,
  startBatch,
} from '../logic/batchInvoicing';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { batchTexts as texts } from './batchTexts';
import styles from './BatchInvoicingView.module.css';

export interface BatchInvoicingViewProps {
  /** The selected orders still prepared, in the snapshot's order. */
  orders: DeliveryOrder[];
  branding: TenantBranding;
  tenantId: string;
  isActive: boolean;
  onOpenCash?: () => void;
  onClose(): void;
}

/**
 * Invoices the batch's orders one after another in the embedded sale screen. Nothing of the batch
 * is stored: the orders page reloads its snapshot when the batch closes.
 */
export function BatchInvoicingView({ orders, branding, tenantId, isActive, onOpenCash, onClose }: BatchInvoicingViewProps) {
  const [state, setState] = useState(() => startBatch(orders));
  const { current, next, progressText } = batchView(orders, state);
  const busy = state.busy;
  const sale = current ? state.invoiced[current.id] : undefined;
  const attention = current && !sale ? state.attention[current.id] : undefined;

  return (
    <div className={styles.batch}>
      <header className={`page-header ${styles.header}`}>
        <div>
          <p className="page-kicker">{texts.kicker}</p>
          <h1>{texts.heading}</h1>
        </div>
        <button type="button" className="secondary-button" disabled={busy} onClick={onClose}>
          {texts.back}
        </button>
      </header>
      <p>{texts.intro}</p>
      <p>{texts.customerNote}</p>
      <p className={styles.progress} role="status">
        {progressText}
      </p>
      <nav aria-label={texts.listName}>
        <ol className={styles.orders}>
          {orders.map((order) => (
            <li key={order.id}>
              <button
                type="button"
                aria-current={order.id === current?.id ? 'step' : undefined}
                disabled={busy || state.invoiced[order.id] !== undefined}
                onClick={() => setState((currentState) => chooseBatchOrder(currentState, order.id))}
              >
                {texts.orderButton(order.number, batchOrderLabel(order.id, state))}
              </button>
            </li>
          ))}
        </ol>
      </nav>
      {current && sale ? (
        <div className={styles.block} role="status">
          <p>
            <strong>{texts.invoiced(current.number, sale.number)}</strong>
          </p>
          <p>{texts.invoicedCustomer(sale.customerName)}</p>
          {next ? (
            <button type="button" className="primary-button" onClick={() => setState((currentState) => continueWithNextOrder(orders, currentState))}>
              {texts.continueWith(next.number)}
            </button>
          ) : (
            <button type="button" className="primary-button" onClick={onClose}>
              {texts.finish}
            </button>
          )}
        </div>
      ) : null}
      {current && !sale ? (
        <div className={styles.block}>
          {attention ? (
            <p className="commercial-error" role="alert">
              {attention}
            </p>
          ) : null}
          <button type="button" className="secondary-button" disabled={busy} onClick={() => setState((currentState) => leaveOrderPending(orders, currentState))}>
            {texts.leavePending}
          </button>
        </div>
      ) : null}
      {current ? (
        <InvoicePage
          key={current.id}
          branding={branding}
          isActive={isActive}
          onOpenCash={onOpenCash}
          tenantId={tenantId}
          orderToInvoice={current}
          allowOrderCustomerChange
          onOrderInvoiceBusy={(saving) => setState((currentState) => setBatchBusy(currentState, saving))}
          onOrderInvoiceError={(message) => setState((currentState) => recordBatchError(currentState, message))}
          onOrderInvoiced={(saved) => setState((currentState) => recordBatchInvoice(currentState, saved))}
        />
      ) : null}
    </div>
  );
}
