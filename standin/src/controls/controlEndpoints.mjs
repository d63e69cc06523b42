import { appendSeededDeliveries } from '../api/delivery/deliverySeed.mjs';
import { seedSalesHistory } from '../api/reports/salesHistory.mjs';
import { HttpError, sendJson } from '../http/httpIo.mjs';
import { endpoint, findEndpoint } from '../http/router.mjs';
import { assistantControlEndpoints } from '../tenantSupport/assistantControls.mjs';
import { appendGeneratedProducts, seedGeneratedCatalogue } from './generatedProducts.mjs';
import { tenantNamed, tenantSummary, validInjection } from './testControls.mjs';

// The test controls under /__standin/, on the API's port while
// STANDIN_TEST_CONTROLS=1. Each handler gets { world, assistant, reset, body,
// url } and returns the answer, sent as JSON; reset(seed, operatorModules,
// dian) makes the world afresh and answers it.

const maxGeneratedProducts = 100_000;

export const controlEndpoints = [
  ...assistantControlEndpoints,
  endpoint('POST', '/__standin/reset', ({ reset, body }) => {
    // { dian: { tenantId: {...} } } changes the tenants' electronic invoicing (see withDian).
    const fresh = reset(body && Array.isArray(body.tenants) ? body : undefined, body?.operatorModules, body?.dian);
    // { catalogue: { tenantId, products, pricedInEveryList, extraPriceLists? } } seeds a generated catalogue.
    if (body?.catalogue) seedGeneratedCatalogue(tenantNamed(fresh, body.catalogue.tenantId), body.catalogue);
    // { deliveries: { tenantId, orders?, routes? } } adds fixture orders and routes, stops naming any order.
    if (body?.deliveries) appendSeededDeliveries(tenantNamed(fresh, body.deliveries.tenantId), body.deliveries, new Date());
    return { reset: true };
  }),
  endpoint('POST', '/__standin/inject', ({ world, body }) => {
    world.injections.push(validInjection(body));
    return { injected: world.injections.length };
  }),
  endpoint('GET', '/__standin/mailbox', ({ world, url }) => {
    const to = (url.searchParams.get('to') ?? '').trim().toLowerCase();
    return { messages: world.mailbox.filter((mail) => !to || mail.to === to) };
  }),
  endpoint('GET', '/__standin/requests', ({ world }) => ({ requests: world.requestLog })),
  endpoint('GET', '/__standin/tenants', ({ world, url }) => {
    // Without an id: every tenant held, seeded or set up since the start.
    if (!url.searchParams.has('id')) return { tenants: [...world.tenants.values()].map(({ id, name, slug }) => ({ id, name, slug: slug ?? null })) };
    return tenantSummary(world, tenantNamed(world, url.searchParams.get('id')));
  }),
  endpoint('POST', '/__standin/products', ({ world, body }) => {
    const count = body?.count;
    if (!Number.isInteger(count) || count < 1 || count > maxGeneratedProducts) {
      throw new HttpError(400, `count must be a whole number from 1 to ${maxGeneratedProducts}`);
    }
    return { products: appendGeneratedProducts(tenantNamed(world, body.tenantId), count) };
  }),
  // { tenantId, days, sales, lines, returns, cancelled?, seed, to? }: the tenant's history made again.
  endpoint('POST', '/__standin/sales-history', ({ world, body }) => seedSalesHistory(tenantNamed(world, body?.tenantId), body ?? {})),
  endpoint('*', '/__standin/*', () => {
    throw new HttpError(404, 'unknown control');
  }, { unlisted: true }),
];

export function handleControl(world, assistant, req, res, url, body, reset) {
  const { entry } = findEndpoint(controlEndpoints, req.method, url.pathname);
  sendJson(res, 200, entry.handler({ world, assistant, reset, body, url }));
}
