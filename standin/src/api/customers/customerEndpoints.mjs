import { endpoint } from '../../http/router.mjs';
import { lookupAcquirer } from './acquirerLookup.mjs';
import { addCustomer, searchCustomers } from './customers.mjs';

export const customerEndpoints = [
  endpoint('POST', '/v1/customers', ({ tenant, body }) => ({ customer: addCustomer(tenant, body) })),
  endpoint('GET', '/v1/customers/search', ({ tenant, url }) => searchCustomers(tenant, url.searchParams.get('q') ?? '')),
  endpoint('POST', '/v1/customers/acquirer-lookup', ({ body }) => lookupAcquirer(body)),
];
