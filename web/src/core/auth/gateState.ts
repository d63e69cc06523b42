import type { Session } from '@supabase/supabase-js';
import type { PermissionSnapshot } from './permissionSnapshot';
import type { TenantMembership } from './tenantSession';

export type AuthGateState =
  | { kind: 'checking' }
  | { kind: 'configuration-error' }
  | { kind: 'signed-out' }
  // From the sign-in screen when the service could not be reached, with the login typed there.
  | { kind: 'offline-unlock'; identifier?: string; fromSignIn?: boolean }
  | { kind: 'password-recovery'; session: Session }
  | { kind: 'loading-access'; session: Session }
  | { kind: 'access-error'; message: string; session: Session }
  | { kind: 'no-access'; session: Session }
  | { kind: 'ready'; memberships: TenantMembership[]; selectedTenantId: string; session: Session }
  | { kind: 'offline-ready'; snapshot: PermissionSnapshot };

export function isRecoveryAddress(search: string): boolean {
  return new URLSearchParams(search).get('password-recovery') === '1';
}

/** The page address without the recovery marker and the fragment that carried the session. */
export function addressWithoutRecovery(href: string): string {
  const url = new URL(href);
  url.searchParams.delete('password-recovery');
  url.hash = '';
  return `${url.pathname}${url.search}`;
}
