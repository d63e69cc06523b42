import type { TenantBranding } from '../theme/tenantBranding';

// One tenant of the signed-in user.
export interface TenantMembership {
  tenantId: string;
  tenantName: string;
  role: string;
  canManageBrand: boolean;
  branding: TenantBranding;
}

// What the gate hands to the workspace and, through it, to every page.
export interface TenantSession {
  tenantId: string;
  tenantName: string;
  userId: string;
  email: string;
  role: string;
  branding: TenantBranding;
  canManageBrand: boolean;
  isSuperAdmin: boolean;
  isOfflineSession: boolean;
  isPublicPreview: false;
}
