import type { TenantBranding } from '../../core/theme/tenantBranding';
import { isOwner, type PageContext } from '../../core/workspace/pageContext';

export interface SalesReportInputs {
  branding: TenantBranding;
  isActive: boolean;
  isDirection: boolean;
  tenantId: string;
}

export function salesReportInputs(context: PageContext): SalesReportInputs {
  return {
    branding: context.branding,
    isActive: context.isActive,
    isDirection: isOwner(context),
    tenantId: context.session.tenantId,
  };
}
