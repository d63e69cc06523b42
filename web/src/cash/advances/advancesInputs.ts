import type { TenantBranding } from '../../core/theme/tenantBranding';
import { isOwner, type PageContext } from '../../core/workspace/pageContext';

export interface AdvancesInputs {
  branding: TenantBranding;
  tenantName: string;
  isActive: boolean;
  isDirection: boolean;
  tenantId: string;
}

export function advancesInputs(context: PageContext): AdvancesInputs {
  return {
    branding: context.branding,
    tenantName: context.session.tenantName,
    isActive: context.isActive,
    isDirection: isOwner(context),
    tenantId: context.session.tenantId,
  };
}
