import type { Session } from '@supabase/supabase-js';
import { authTexts } from './authTexts';
import type { PermissionSnapshot } from './permissionSnapshot';
import type { TenantMembership, TenantSession } from './tenantSession';

type MembershipPart = Pick<TenantSession, 'tenantId' | 'tenantName' | 'role' | 'branding' | 'canManageBrand'>;

// What a session takes from the membership, online or offline alike.
function membershipPart(membership: TenantMembership): MembershipPart {
  return {
    tenantId: membership.tenantId,
    tenantName: membership.tenantName,
    role: membership.role,
    branding: membership.branding,
    canManageBrand: membership.canManageBrand,
  };
}

export function onlineTenantSession(membership: TenantMembership, session: Session): TenantSession {
  return {
    ...membershipPart(membership),
    email: session.user.email || authTexts.unnamedUser,
    userId: session.user.id,
    isSuperAdmin: session.user.app_metadata?.platform_role === 'super_admin',
    isOfflineSession: false,
    isPublicPreview: false,
  };
}

export function offlineTenantSession(membership: TenantMembership, snapshot: PermissionSnapshot): TenantSession {
  return {
    ...membershipPart(membership),
    email: snapshot.email,
    userId: snapshot.userId,
    isSuperAdmin: false,
    isOfflineSession: true,
    isPublicPreview: false,
  };
}
