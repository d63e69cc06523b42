import type { TenantBranding } from '../../../core/theme/tenantBranding';
import type { PageContext } from '../../../core/workspace/pageContext';

export interface RemittanceCorrectionsInputs {
  isActive: boolean;
  tenantId: string;
  branding: TenantBranding;
  onOpenReturns: () => void;
}

export function remittanceCorrectionsInputs(context: PageContext): RemittanceCorrectionsInputs {
  return {
    isActive: context.isActive,
    tenantId: context.session.tenantId,
    branding: context.branding,
    onOpenReturns: () => context.activateTask('devoluciones-venta'),
  };
}
