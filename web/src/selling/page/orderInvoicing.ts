// Turning a prepared delivery order into the sale screen's cart, and the observations its
// invoice starts with.
import type { SaleCommercialData, SaleInventoryData } from '../api/saleReferenceData';
import type { Customer } from '../records/customer';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { InvoiceCartLine } from '../records/invoiceCartLine';

export type OrderCart = { ok: true; customer: Customer; lines: InvoiceCartLine[] } | { ok: false };

const observationsLimit = 500;

/** The cart of an order at the prices it carries; refused whole when its customer, a product or a list is gone. */
export function orderCart(order: DeliveryOrder, commercial: SaleCommercialData, inventory: SaleInventoryData): OrderCart {
  const customer = commercial.customers.find((candidate) => candidate.id === order.customerId);
  if (!customer) return { ok: false };
  const lines: InvoiceCartLine[] = [];
  for (const line of order.lines) {
    const product = inventory.products.find((candidate) => candidate.id === line.productId);
    const priceList = inventory.priceLists.find((candidate) => candidate.id === line.priceListId);
    if (!product || !priceList) return { ok: false };
    lines.push({
      lineId: line.lineId,
      product,
      quantity: line.quantity,
      unitPriceCop: line.unitPriceCop,
      discountPercent: line.discountPercent,
      priceListId: priceList.id,
      priceListName: priceList.name,
      ruleSourcePriceListId: priceList.id,
    });
  }
  return { ok: true, customer, lines };
}

/** "Pedido {number}" and the order's notes, cut to what the sale's notes hold. */
export function orderObservations(order: DeliveryOrder): string {
  return [`Pedido ${order.number}`, order.notes?.trim()].filter(Boolean).join(' · ').slice(0, observationsLimit);
}
