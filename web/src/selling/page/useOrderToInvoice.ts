import { useEffect, type Dispatch } from 'react';
import { invoiceTexts } from '../invoiceTexts';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { orderCart } from './orderInvoicing';
import type { SaleAction, SaleState } from './saleState';

/** Loads an order into the cart once both bootstraps are there, and once per order. */
export function useOrderToInvoice(order: DeliveryOrder | null, state: SaleState, dispatch: Dispatch<SaleAction>) {
  const { commercial, inventory, loadedOrderId } = state;
  useEffect(() => {
    if (!order || !commercial || !inventory || order.id === loadedOrderId) return;
    const cart = orderCart(order, commercial, inventory);
    if (!cart.ok) {
      dispatch({ type: 'orderRefused', orderId: order.id, message: invoiceTexts.orderChanged });
      return;
    }
    dispatch({
      type: 'orderLoaded',
      orderId: order.id,
      customer: cart.customer,
      branchId: order.branchId,
      locationId: order.locationId,
      priceListId: cart.lines[0]?.priceListId ?? state.priceListId,
      lines: cart.lines,
      message: invoiceTexts.orderReady(order.number),
    });
  }, [order, commercial, inventory, loadedOrderId, state.priceListId, dispatch]);
}
