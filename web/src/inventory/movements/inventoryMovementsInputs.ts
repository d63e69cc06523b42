import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { PageContext } from '../../core/workspace/pageContext';
import type { InventoryView } from '../../core/workspace/workspaceTasks';

export interface InventoryMovementsInputs {
  branding: TenantBranding;
  isActive: boolean;
  tenantId: string;
  tenantName: string;
  view: InventoryView;
}

/** The inputs of the movements page drawing the given view. */
export function inventoryMovementsInputs(view: InventoryView) {
  return ({ session, branding, isActive }: PageContext): InventoryMovementsInputs => ({
    branding,
    isActive,
    tenantId: session.tenantId,
    tenantName: session.tenantName,
    view,
  });
}
