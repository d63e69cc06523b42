import type { TenantBranding } from '../../core/theme/tenantBranding';
import { isOwner, type PageContext } from '../../core/workspace/pageContext';

export interface InventoryInputs {
  branding: TenantBranding;
  canManageProducts: boolean;
  canViewCosts: boolean;
  isActive: boolean;
  tenantId: string;
  tenantName: string;
}

export function inventoryInputs(context: PageContext): InventoryInputs {
  return {
    branding: context.branding,
    canManageProducts: isOwner(context),
    canViewCosts: isOwner(context),
    isActive: context.isActive,
    tenantId: context.session.tenantId,
    tenantName: context.session.tenantName,
  };
}
