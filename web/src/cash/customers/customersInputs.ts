import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { PageContext } from '../../core/workspace/pageContext';
import type { CustomerView } from '../../core/workspace/workspaceTasks';

export interface CustomersInputs {
  branding: TenantBranding;
  isActive: boolean;
  tenantId: string;
  view: CustomerView;
}

/** The inputs of the customer page drawing the given view. */
export function customersInputs(view: CustomerView) {
  return ({ session, branding, isActive }: PageContext): CustomersInputs => ({ branding, isActive, tenantId: session.tenantId, view });
}
