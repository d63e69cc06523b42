import type { PageContext, TaskHandoffs } from '../core/workspace/pageContext';
import { isTaskOffered } from '../core/workspace/taskAccess';
import type { TenantBranding } from '../core/theme/tenantBranding';
import type { TaskId } from '../core/workspace/workspaceTasks';
import type { DeliveryOrder } from './records/deliveryOrder';

/** What selling's pages hand to the tabs they open: an invoice tab gets the order it bills. */
export interface SellingTaskHandoffs {
  facturacion: DeliveryOrder;
}

/** The context of a selling page's tab, with what selling hands between its tabs. */
export type SellingPageContext<K extends TaskId = TaskId> = PageContext<TaskHandoffs<SellingTaskHandoffs>, K>;

export interface InvoiceInputs {
  branding: TenantBranding;
  isActive: boolean;
  /** Present only while the cash task is offered, so the cash gate never shows a dead button. */
  onOpenCash?: () => void;
  /** Present only in a tab opened to invoice an order. */
  orderToInvoice?: DeliveryOrder;
  tenantId: string;
}

export function invoiceInputs(context: SellingPageContext<'facturacion'>): InvoiceInputs {
  return {
    branding: context.branding,
    isActive: context.isActive,
    ...(isTaskOffered('cuadre-caja', context.access) ? { onOpenCash: () => context.activateTask('cuadre-caja') } : {}),
    ...(context.handoff === undefined ? {} : { orderToInvoice: context.handoff }),
    tenantId: context.session.tenantId,
  };
}
