import { authenticatedUser } from '../hosted/auth/hostedAuth.mjs';
import { HttpError } from '../http/httpIo.mjs';
import { isTenantMember } from './access.mjs';

// A call on behalf of a tenant: the bearer token first (401), then membership
// of the tenant named by x-tenant-id (403).
export function authorisedMember(world, req) {
  const user = authenticatedUser(world, req);
  if (!user) throw new HttpError(401, 'La sesión no es válida. Inicia sesión de nuevo.');
  const tenantId = req.headers['x-tenant-id'];
  const tenant = typeof tenantId === 'string' ? world.tenants.get(tenantId) : undefined;
  if (!tenant || !isTenantMember(user, tenantId)) throw new HttpError(403, 'No tienes acceso a este negocio.');
  return { user, tenant };
}
