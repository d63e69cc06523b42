import assert from 'node:assert/strict';
import { it } from 'node:test';
import { createTenantBusiness } from '../src/shared/business.mjs';
import { demoTenant } from '../test-support/standIn.mjs';

// The last purchase the ranking dates customers by, seeded from the fixture.

it('dates a customer by its latest sale that was not cancelled, or by the fixture offset', () => {
  const now = new Date('2026-03-20T15:00:00.000Z');
  const customers = new Map(createTenantBusiness(demoTenant, [], now).commercial.customers.map((customer) => [customer.id, customer]));
  const cases = [
    // Sold 3 days ago; the sale of 2 days ago was cancelled.
    ['customer-andres', '2026-03-17T16:00:00.000Z'],
    ['customer-lucia', '2026-03-16T16:00:00.000Z'],
    ['customer-rank-beatriz', '2026-02-18T05:00:00.000Z'],
    ['customer-rank-valentina', undefined],
    ['customer-final', undefined],
  ];
  for (const [id, lastPurchaseAt] of cases) assert.equal(customers.get(id).lastPurchaseAt, lastPurchaseAt, id);
  assert.ok([...customers.values()].every((customer) => !('lastPurchaseDaysAgo' in customer)));
});
