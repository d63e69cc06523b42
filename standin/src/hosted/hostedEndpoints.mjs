import { findEndpoint } from '../http/router.mjs';
import { authEndpoints } from './auth/authEndpoints.mjs';
import { restEndpoints } from './rest/restEndpoints.mjs';
import { storageEndpoints } from './storage/storageEndpoints.mjs';

// The parts of the hosted service that supabase-js uses, on the API's port:
// authentication, the data service and storage. Each handler gets { world,
// req, res, url, body, raw } (raw: the request's bytes, for uploads) and
// writes its answer in the hosted service's own form.
export const hostedEndpoints = [...authEndpoints, ...restEndpoints, ...storageEndpoints];

// True when the path is the hosted service's and has been answered.
export function handleHosted(world, req, res, url, body, raw) {
  const found = findEndpoint(hostedEndpoints, req.method, url.pathname);
  if (!found) return false;
  found.entry.handler({ world, req, res, url, body, raw, params: found.params });
  return true;
}
