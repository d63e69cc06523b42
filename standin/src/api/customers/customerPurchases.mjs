import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';

// When each fixture customer last bought: the fixture's `lastPurchaseDaysAgo`
// for purchases made before the seeded sales, else the latest seeded sale of
// the customer that was not cancelled. Counts and totals are the fixture's own.
// An offset dates the purchase at the start of that Bogota day, so "30 days
// ago" is 30 whole days at any hour of today.
export function seedLastPurchases(customers, earlierSales, now) {
  const latestSale = new Map();
  for (const sale of earlierSales) {
    if (sale.status === 'cancelled' || !sale.customerId) continue;
    const soldAt = new Date(sale.soldAt).toISOString();
    if (!(latestSale.get(sale.customerId) >= soldAt)) latestSale.set(sale.customerId, soldAt);
  }
  for (const customer of customers) {
    const days = customer.lastPurchaseDaysAgo;
    delete customer.lastPurchaseDaysAgo;
    const fromFixture = days === undefined ? undefined : `${bogotaDateDaysBefore(now, days)}T05:00:00.000Z`;
    const lastPurchaseAt = [fromFixture, latestSale.get(customer.id)].filter(Boolean).sort().at(-1);
    if (lastPurchaseAt) customer.lastPurchaseAt = lastPurchaseAt;
  }
}
