// The orders that the tests of the preparation dialog, the labels and the batch view share.
import { order } from '../logic/deliveryFixtures.testing';
import type { DeliveryOrder } from '../records/deliveryOrder';

/** A draft of 3 units of café and 2 of gaseosa, not yet split into packages. */
export const draftOrder: DeliveryOrder = order({
  id: 'order-3',
  number: 'PED-3',
  customerName: 'Andrés Mejía',
  address: 'Calle 10 # 5-20',
  city: 'Medellín',
  lines: [
    { lineId: 'line-cafe', productId: 'cafe', productName: 'Café molido 500 g', quantity: 3, priceListId: 'general', unitPriceCop: 21_000, discountPercent: 0 },
    { lineId: 'line-gaseosa', productId: 'gaseosa', productName: 'Gaseosa 400 ml', quantity: 2, priceListId: 'general', unitPriceCop: 2_800, discountPercent: 0 },
  ],
});

/** The same order prepared in two packages: café 2 and gaseosa 2, then café 1. */
export const preparedOrder: DeliveryOrder = {
  ...draftOrder,
  status: 'prepared',
  packages: [
    { number: 1, contents: [{ lineId: 'line-cafe', quantity: 2 }, { lineId: 'line-gaseosa', quantity: 2 }] },
    { number: 2, contents: [{ lineId: 'line-cafe', quantity: 1 }] },
  ],
};

/** A prepared order numbered `number`, with its own id. */
export function preparedOrderNumbered(number: string): DeliveryOrder {
  return { ...preparedOrder, id: `order-${number}`, number };
}
