import type { DeliveryOrder } from '../records/deliveryOrder';

/** What the orders page's print dialog shows: the label of one package of an order. */
export type DeliveryPrintTarget = { kind: 'packageLabel'; order: DeliveryOrder; packageNumber: number };
