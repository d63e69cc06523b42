import type { TenantSession } from '../auth/tenantSession';

/** One workspace per tenant, user and role: a change of any of them starts a fresh one. */
export function workspaceSessionKey(session: TenantSession): string {
  return `${session.tenantId}:${session.userId}:${session.role}`;
}
