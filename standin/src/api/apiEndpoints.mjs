import { routeNotFound, sendJson } from '../http/httpIo.mjs';
import { endpoint, findEndpoint } from '../http/router.mjs';
import { accountEndpoints } from './accounts/accountEndpoints.mjs';
import { cashEndpoints } from './cash/cashEndpoints.mjs';
import { customerEndpoints } from './customers/customerEndpoints.mjs';
import { deliveryEndpoints } from './delivery/deliveryEndpoints.mjs';
import { dianEndpoints } from './dian/dianEndpoints.mjs';
import { inventoryEndpoints } from './inventory/inventoryEndpoints.mjs';
import { offlineEndpoints } from './offline/offlineEndpoints.mjs';
import { portfolioEndpoints } from './portfolio/portfolioEndpoints.mjs';
import { purchasingEndpoints } from './purchasing/purchasingEndpoints.mjs';
import { reportEndpoints } from './reports/reportEndpoints.mjs';
import { salesEndpoints } from './sales/salesEndpoints.mjs';
import { settingsEndpoints } from './settings/settingsEndpoints.mjs';
import { authorisedMember } from '../shared/tenantAuthorisation.mjs';

// The remote API server's endpoints. Each handler gets { world, tenant, user,
// body, url, params } and returns the answer, sent as JSON with the entry's
// status (200 unless it says). An entry marked `public` is called without a
// session; every other one, and any unknown path under /v1/, first needs the
// bearer token (401) and then membership of the tenant named by x-tenant-id (403).

export const apiEndpoints = [
  endpoint('GET', '/health/live', () => ({ status: 'ok' }), { public: true }),
  ...accountEndpoints,
  ...customerEndpoints,
  ...inventoryEndpoints,
  ...purchasingEndpoints,
  ...settingsEndpoints,
  ...dianEndpoints,
  ...deliveryEndpoints,
  ...salesEndpoints,
  ...reportEndpoints,
  ...portfolioEndpoints,
  ...cashEndpoints,
  ...offlineEndpoints,
  endpoint('*', '/v1/*', routeNotFound, { unlisted: true }),
];

export function handleApi(world, req, res, url, body) {
  const found = findEndpoint(apiEndpoints, req.method, url.pathname);
  if (!found) routeNotFound();
  const { entry, params } = found;
  const access = entry.public ? {} : authorisedMember(world, req);
  sendJson(res, entry.status ?? 200, entry.handler({ world, ...access, body, url, params }));
}
