import type { TenantBranding } from '../../../core/theme/tenantBranding';
import type { SellingPageContext } from '../../invoiceInputs';
import type { DeliveryOrder } from '../records/deliveryOrder';

export interface DeliveriesInputs {
  branding: TenantBranding;
  isActive: boolean;
  onInvoiceOrder: (order: DeliveryOrder) => void;
  onOpenCash: () => void;
  tenantId: string;
}

export function deliveriesInputs(context: SellingPageContext): DeliveriesInputs {
  return {
    branding: context.branding,
    isActive: context.isActive,
    onInvoiceOrder: (order) => context.openTabWith('facturacion', order),
    onOpenCash: () => context.activateTask('cuadre-caja'),
    tenantId: context.session.tenantId,
  };
}
