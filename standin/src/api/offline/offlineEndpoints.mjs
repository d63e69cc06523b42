import { endpoint } from '../../http/router.mjs';
import { pull, push, registerDevice } from './offlineSync.mjs';

// The desktop's outbox and the changes it pulls while it works offline.
export const offlineEndpoints = [
  endpoint('GET', '/v1/offline/capabilities', ({ tenant }) => ({ cloudWorkerReady: tenant.cloudWorkerReady })),
  endpoint('POST', '/v1/offline/devices', ({ tenant, body }) => registerDevice(tenant, body)),
  endpoint('POST', '/v1/offline/push', ({ tenant, user, body }) => push(tenant, body, user)),
  endpoint('GET', '/v1/offline/pull', ({ tenant, url }) => pull(tenant, url.searchParams)),
];
