import type { TenantBranding } from '../../core/theme/tenantBranding';
import { isOwner, type PageContext } from '../../core/workspace/pageContext';
import type { PurchasingView } from '../../core/workspace/workspaceTasks';

export interface PurchasingInputs {
  branding: TenantBranding;
  isActive: boolean;
  isDirection: boolean;
  tenantId: string;
  tenantName: string;
  view: PurchasingView;
}

/** The inputs of the purchasing page drawing the given view. */
export function purchasingInputs(view: PurchasingView) {
  return (context: PageContext): PurchasingInputs => ({
    branding: context.branding,
    isActive: context.isActive,
    isDirection: isOwner(context),
    tenantId: context.session.tenantId,
    tenantName: context.session.tenantName,
    view,
  });
}
