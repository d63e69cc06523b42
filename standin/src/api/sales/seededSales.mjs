import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { pricedSale, saleRecord } from './sales.mjs';
import { recordReturnAgainstSale } from './salesReturns.mjs';

// Sales and returns the fixture holds from before the stand-in's day, priced
// and valued by the same code as new ones. Their stock, payments, credit notes
// and customer figures are already in the fixture, so seeding moves nothing.
// They keep the fixture's numbers, which lie outside the consecutives new
// sales and returns take.

const memberOf = (tenant, userId) => tenant.members.find((member) => member.id === userId) ?? { id: userId, name: '' };

// fixture sale: { id, number, status?, soldDaysAgo, createdByUserId, ...the body of POST /v1/sales }.
export function seedEarlierSales(tenant, fixtureSales, now) {
  return (fixtureSales ?? []).map(({ id, number, status, soldDaysAgo, createdByUserId, ...body }) => {
    // 11:00 in Bogota that day; a sale of today at the first minute of the day, so that it is
    // never in the future and the day's other sales come after it.
    const day = bogotaDateDaysBefore(now, soldDaysAgo ?? 0);
    const soldAt = soldDaysAgo ? new Date(`${day}T16:00:00.000Z`) : new Date(Math.min(Date.parse(`${day}T05:01:00.000Z`), now.getTime()));
    const sale = saleRecord(tenant, pricedSale(tenant, body), memberOf(tenant, createdByUserId), soldAt, number);
    return { ...sale, id, status: status ?? sale.status };
  });
}

// fixture return: { id, number, createdDaysAgo, createdByUserId, creditNoteNumber, ...the body of POST /v1/sales-returns }.
export function seedEarlierReturns(tenant, fixtureReturns, now) {
  return (fixtureReturns ?? []).map(({ id, number, createdDaysAgo, createdByUserId, creditNoteNumber, ...body }) => {
    const createdAt = `${bogotaDateDaysBefore(now, createdDaysAgo ?? 0)}T17:00:00.000Z`;
    const { request, salesReturn } = recordReturnAgainstSale(tenant, { idempotencyKey: id, ...body }, memberOf(tenant, createdByUserId), { id, createdAt, number });
    const documentType = request.sale?.documentType === 'electronic' ? 'electronic' : 'internal';
    return { ...salesReturn, creditNote: { number: creditNoteNumber ?? '', balanceCop: 0, documentType } };
  });
}
