import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { PageContext } from '../../core/workspace/pageContext';

export interface ReturnsInputs {
  branding: TenantBranding;
  isActive: boolean;
  tenantId: string;
}

export function returnsInputs({ session, branding, isActive }: PageContext): ReturnsInputs {
  return { branding, isActive, tenantId: session.tenantId };
}
