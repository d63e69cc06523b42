import type { DeliveryOrder } from '../records/deliveryOrder';

/** What the orders list asks the page to do; the page owns the dialogs and the writes. */
export interface OrderCardActions {
  onEdit(order: DeliveryOrder): void;
  onPrepare(order: DeliveryOrder): void;
  onCancel(order: DeliveryOrder): void;
  onSelect(order: DeliveryOrder, selected: boolean): void;
  onReopen(order: DeliveryOrder): void;
  onInvoice(order: DeliveryOrder): void;
  onShowInvoice(order: DeliveryOrder): void;
  onPrintLabel(order: DeliveryOrder, packageNumber: number): void;
}
