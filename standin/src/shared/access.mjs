import { HttpError, restError } from '../http/httpIo.mjs';

// Who may see and change what: the row-level rules of the hosted tables and
// buckets, the same for every route that serves tenant data.

export function activeMembership(user, tenantId) {
  return user?.memberships.find((entry) => entry.tenantId === tenantId && entry.status === 'active') ?? null;
}

export function isTenantMember(user, tenantId) {
  return activeMembership(user, tenantId) !== null;
}

// Owners, and roles granted "tenant.manage", may change the tenant's brand and switches.
export function canManageTenant(world, user, tenantId) {
  const membership = activeMembership(user, tenantId);
  if (!membership) return false;
  if (membership.role === 'owner') return true;
  return world.rolePermissions.some((row) => row.role_key === membership.role && row.permission_key === 'tenant.manage');
}

// Operator accounts and what the reports show them are the managers' alone.
export function requireTeamManager(world, user, tenantId) {
  if (!canManageTenant(world, user, tenantId)) throw new HttpError(403, 'Solo Dirección puede administrar el equipo.');
}

export const isTenantOperator = (user, tenantId) => activeMembership(user, tenantId)?.role === 'operator';

// Owners and platform administrators see costs and administer the catalogue.
export function isDirection(user, tenantId) {
  return activeMembership(user, tenantId)?.role === 'owner' || user?.appMetadata?.platform_role === 'super_admin';
}

// The tenant a hosted procedure names, refused as row-level security does for a non-member.
export function memberTenant(world, user, tenantId) {
  const tenant = world.tenants.get(String(tenantId ?? ''));
  if (!tenant || !isTenantMember(user, tenant.id)) throw restError(403, '42501', 'No tienes acceso a este negocio.');
  return tenant;
}
