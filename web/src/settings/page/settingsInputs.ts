import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { PageContext } from '../../core/workspace/pageContext';

export interface SettingsInputs {
  branding: TenantBranding;
  canManage: boolean;
  isActive: boolean;
  isPublicPreview: false;
  isSuperAdmin: boolean;
  onOpenAccount: () => void;
  role: string;
  tenantId: string;
}

export function settingsInputs(context: PageContext): SettingsInputs {
  return {
    branding: context.branding,
    canManage: context.session.canManageBrand,
    isActive: context.isActive,
    isPublicPreview: false,
    isSuperAdmin: context.session.isSuperAdmin,
    onOpenAccount: context.openAccount,
    role: context.session.role,
    tenantId: context.session.tenantId,
  };
}
