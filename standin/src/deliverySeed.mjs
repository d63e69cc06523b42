import { bogotaDateDaysBefore } from './bogotaCalendar.mjs';
import { markOrderInvoiced } from './deliveries.mjs';
import { seedEarlierSales } from './seededSales.mjs';

// The fixture's orders, dated by offsets from the day the stand-in seeds so
// that "today" is always today. An invoiced order brings its sale, priced by
// the same code as new ones; like the other seeded sales it moves nothing.

// fixture order: { id, number, status, createdDaysAgo, deliveryDaysFromToday, customerId, branchId,
// locationId, address, city?, notes, lines, packages?, sale?: a seeded sale, settlement? }.
export function seedDeliveries(tenant, fixtureOrders, now) {
  const orderSales = [];
  const orders = (fixtureOrders ?? []).map((entry, index) => {
    const { createdDaysAgo, deliveryDaysFromToday, sale: saleFixture, settlement, ...fields } = structuredClone(entry);
    // The start of that Bogota day, a minute apart in fixture order, never after now.
    const dayStart = Date.parse(`${bogotaDateDaysBefore(now, createdDaysAgo ?? 0)}T05:00:00.000Z`);
    const createdAt = new Date(Math.min(dayStart + index * 60_000, now.getTime())).toISOString();
    const order = { ...fields, city: fields.city ?? '', createdAt, deliveryDate: bogotaDateDaysBefore(now, -(deliveryDaysFromToday ?? 0)), packages: fields.packages ?? [] };
    if (saleFixture) {
      const [sale] = seedEarlierSales(tenant, [saleFixture], now);
      orderSales.push({ ...sale, orderId: order.id });
      markOrderInvoiced(order, sale, settlement);
    }
    return order;
  });
  const lastNumber = Math.max(0, ...orders.map((order) => Number(/^PED-(\d+)$/.exec(order.number)?.[1] ?? 0)));
  return { deliveries: { orders, routes: [], lastNumber }, orderSales };
}
