import { bogotaDateDaysBefore } from './bogotaCalendar.mjs';
import { pricedSale, saleRecord } from './sales.mjs';

// Sales the fixture holds from before the stand-in's day, priced by the same
// arithmetic as a new sale. Their stock, payments and customer figures are
// already in the fixture, so seeding moves nothing. They keep the fixture's
// numbers, which lie outside the consecutives new sales take.

// fixture sale: { id, number, status?, soldDaysAgo, createdByUserId, ...the body of POST /v1/sales }.
export function seedEarlierSales(tenant, fixtureSales, now) {
  return (fixtureSales ?? []).map(({ id, number, status, soldDaysAgo, createdByUserId, ...body }) => {
    const soldAt = new Date(`${bogotaDateDaysBefore(now, soldDaysAgo ?? 0)}T16:00:00.000Z`);
    const sale = saleRecord(tenant, pricedSale(tenant, body), { id: createdByUserId }, soldAt, number);
    return { ...sale, id, status: status ?? sale.status };
  });
}
