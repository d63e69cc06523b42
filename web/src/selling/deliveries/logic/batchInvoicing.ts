// The state of a batch of orders invoiced one after another. Nothing of it is stored: the server's
// snapshot, reloaded when the batch closes, says which orders were invoiced.
import type { Sale } from '../../records/sale';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { countWord } from '../../../core/text/countText';

export type InvoicedSale = Pick<Sale, 'number' | 'customerName'>;

export interface BatchState {
  currentOrderId: string;
  invoiced: Readonly<Record<string, InvoicedSale>>;
  attention: Readonly<Record<string, string>>;
  /** The embedded sale screen is saving. */
  busy: boolean;
}

type BatchOrder = Pick<DeliveryOrder, 'id' | 'number'>;

export interface BatchView<Order extends BatchOrder> {
  current: Order | undefined;
  /** The first order of the batch, in batch order, neither current nor invoiced. */
  next: Order | undefined;
  invoicedCount: number;
  /** Attention entries of orders not invoiced. */
  attentionCount: number;
  progressText: string;
}

const pendingReviewText = 'Pendiente de revisar cliente y pago.';

export function startBatch(orders: readonly BatchOrder[]): BatchState {
  return { currentOrderId: orders[0]?.id ?? '', invoiced: {}, attention: {}, busy: false };
}

export function batchView<Order extends BatchOrder>(orders: readonly Order[], state: BatchState): BatchView<Order> {
  const isInvoiced = (order: Order) => state.invoiced[order.id] !== undefined;
  const invoicedCount = orders.filter(isInvoiced).length;
  const attentionCount = orders.filter((order) => !isInvoiced(order) && state.attention[order.id] !== undefined).length;
  return {
    current: orders.find((order) => order.id === state.currentOrderId),
    next: orders.find((order) => order.id !== state.currentOrderId && !isInvoiced(order)),
    invoicedCount,
    attentionCount,
    progressText: `${invoicedCount} de ${orders.length} ${countWord(orders.length, 'facturado', 'facturados')} · ${attentionCount} ${countWord(attentionCount, 'requiere', 'requieren')} atención`,
  };
}

/** The order's label in the batch list. */
export function batchOrderLabel(orderId: string, state: BatchState): string {
  const sale = state.invoiced[orderId];
  if (sale !== undefined) return `Facturado ${sale.number}`;
  return state.attention[orderId] !== undefined ? 'Requiere atención' : 'Por facturar';
}

/** Makes an order current; an invoiced order, or any while the sale screen saves, is left alone. */
export function chooseBatchOrder(state: BatchState, orderId: string): BatchState {
  if (state.busy || state.invoiced[orderId] !== undefined) return state;
  return { ...state, currentOrderId: orderId };
}

/** "Continuar con …": the next order becomes current. */
export function continueWithNextOrder(orders: readonly BatchOrder[], state: BatchState): BatchState {
  const next = batchView(orders, state).next;
  return next === undefined ? state : chooseBatchOrder(state, next.id);
}

/** "Dejar este pedido pendiente": the current order keeps its message (or a default one) and the next comes up. */
export function leaveOrderPending(orders: readonly BatchOrder[], state: BatchState): BatchState {
  if (state.busy) return state;
  const id = state.currentOrderId;
  const marked = { ...state, attention: { ...state.attention, [id]: state.attention[id] ?? pendingReviewText } };
  return continueWithNextOrder(orders, marked);
}

export function recordBatchInvoice(state: BatchState, sale: InvoicedSale): BatchState {
  const { [state.currentOrderId]: _cleared, ...attention } = state.attention;
  return { ...state, invoiced: { ...state.invoiced, [state.currentOrderId]: sale }, attention };
}

export function recordBatchError(state: BatchState, message: string): BatchState {
  return { ...state, attention: { ...state.attention, [state.currentOrderId]: message } };
}

export function setBatchBusy(state: BatchState, busy: boolean): BatchState {
  return state.busy === busy ? state : { ...state, busy };
}
