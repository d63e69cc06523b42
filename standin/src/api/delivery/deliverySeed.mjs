import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { markOrderInvoiced } from './deliveries.mjs';
import { seedEarlierSales } from '../sales/seededSales.mjs';

// The fixture's orders and routes, dated by offsets from the day the stand-in
// seeds so that "today" is always today. An invoiced order brings its sale,
// priced by the same code as new ones; like the other seeded sales it moves nothing.

// The start of that Bogota day plus some minutes, never after now.
function seededInstant(now, daysAgo, minutes) {
  const dayStart = Date.parse(`${bogotaDateDaysBefore(now, daysAgo ?? 0)}T05:00:00.000Z`);
  return new Date(Math.min(dayStart + minutes * 60_000, now.getTime())).toISOString();
}

// fixture order: { id, number, status, createdDaysAgo, deliveryDaysFromToday, customerId, branchId,
// locationId, address, city?, notes, lines, packages?, sale?: a seeded sale, settlement? }.
function seededOrders(tenant, fixtureOrders, now) {
  const orderSales = [];
  const orders = (fixtureOrders ?? []).map((entry, index) => {
    const { createdDaysAgo, deliveryDaysFromToday, sale: saleFixture, settlement, ...fields } = structuredClone(entry);
    const createdAt = seededInstant(now, createdDaysAgo, index);
    const order = { ...fields, city: fields.city ?? '', createdAt, deliveryDate: bogotaDateDaysBefore(now, -(deliveryDaysFromToday ?? 0)), packages: fields.packages ?? [] };
    if (saleFixture) {
      const [sale] = seedEarlierSales(tenant, [saleFixture], now);
      orderSales.push({ ...sale, orderId: order.id });
      markOrderInvoiced(order, sale, settlement);
    }
    return order;
  });
  return { orders, orderSales };
}

// fixture route: { id, number, dateDaysFromToday, createdDaysAgo, driver, status,
// stops: [{ id, orderId, outcome, novelty? }] in position order }. A stop may name
// an order the tenant does not hold, as data drifting apart can leave it.
function seededRoutes(fixtureRoutes, now) {
  return (fixtureRoutes ?? []).map(({ dateDaysFromToday, createdDaysAgo, stops, ...fields }, index) => ({
    ...structuredClone(fields),
    date: bogotaDateDaysBefore(now, -(dateDaysFromToday ?? 0)),
    createdAt: seededInstant(now, createdDaysAgo, 60 + index),
    stops: (stops ?? []).map((stop, position) => ({ novelty: '', ...structuredClone(stop), position: position + 1 })),
  }));
}

const lastNumberOf = (entries, prefix) => Math.max(0, ...entries.map((entry) => Number(new RegExp(`^${prefix}-(\\d+)$`).exec(entry.number)?.[1] ?? 0)));

// Adds seeded orders and routes to what the tenant holds; new ones are numbered after them.
export function appendSeededDeliveries(tenant, { orders: fixtureOrders, routes: fixtureRoutes }, now) {
  const { orders, orderSales } = seededOrders(tenant, fixtureOrders, now);
  const deliveries = tenant.deliveries;
  deliveries.orders.push(...orders);
  deliveries.routes.push(...seededRoutes(fixtureRoutes, now));
  deliveries.lastNumber = lastNumberOf(deliveries.orders, 'PED');
  deliveries.lastRouteNumber = lastNumberOf(deliveries.routes, 'RUT');
  tenant.orderSales.push(...orderSales);
}
