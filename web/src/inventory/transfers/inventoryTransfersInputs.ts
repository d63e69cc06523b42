import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { PageContext } from '../../core/workspace/pageContext';

export interface InventoryTransfersInputs {
  isActive: boolean;
  tenantId: string;
  branding: TenantBranding;
  tenantName: string;
}

export function inventoryTransfersInputs({ session, branding, isActive }: PageContext): InventoryTransfersInputs {
  return { isActive, tenantId: session.tenantId, branding, tenantName: session.tenantName };
}
