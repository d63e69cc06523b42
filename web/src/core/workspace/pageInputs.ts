import type { TenantSession } from '../auth/tenantSession';
import type { TenantBranding } from '../theme/tenantBranding';
import type { TaskAccess } from './taskAccess';
import { workspaceTasks, type TaskId } from './workspaceTasks';

// Everything the page router knows when it draws one tab's page.
export interface PageContext {
  session: TenantSession;
  branding: TenantBranding;
  isActive: boolean;
  access: TaskAccess;
  /** The order an invoice tab was opened for. */
  order?: unknown;
  openTask(taskId: TaskId): void;
  activateTask(taskId: TaskId): void;
  openAccount(): void;
  invoiceOrder(order: unknown): void;
}

/** The inputs the page of a task receives; pages see the session only through these. */
export function pageInputsFor(taskId: TaskId, context: PageContext): Record<string, unknown> {
  const { session, branding, isActive } = context;
  const { tenantId, tenantName, role } = session;
  const isOwner = role === 'owner';
  const task = workspaceTasks[taskId];
  switch (taskId) {
    case 'crear':
      return { isPublicPreview: false, onGoToInventoryEntry: () => context.openTask('entrada'), tenantId };
    case 'traslados-bodegas':
      return { isActive, tenantId, branding, tenantName };
    case 'entrada':
    case 'salida':
    case 'reporte-entradas':
    case 'reporte-salidas':
      return { branding, isActive, tenantId, tenantName, view: workspaceTasks[taskId].inventoryView };
    case 'inventario':
      return { branding, canManageProducts: isOwner, canViewCosts: isOwner, isActive, tenantId, tenantName };
    case 'modificar-facturas':
      return { isActive, tenantId, branding, onOpenReturns: () => context.activateTask('devoluciones-venta') };
    case 'pedidos-y-rutas':
      return { branding, isActive, onInvoiceOrder: context.invoiceOrder, onOpenCash: () => context.activateTask('cuadre-caja'), tenantId };
    case 'devoluciones-venta':
      return { branding, isActive, tenantId };
    case 'facturacion':
      return {
        branding,
        isActive,
        onOpenCash: () => context.activateTask('cuadre-caja'),
        ...(context.order === undefined ? {} : { orderToInvoice: context.order }),
        tenantId,
      };
    case 'anticipos':
      return { branding, tenantName, isActive, isDirection: isOwner, tenantId };
    case 'clientes':
    case 'cartera':
      return { branding, isActive, tenantId, view: workspaceTasks[taskId].customerView };
    case 'cuadre-caja':
      return { isActive, onOpenInvoice: () => context.activateTask('facturacion'), tenantId };
    case 'configuracion':
      return {
        branding,
        canManage: session.canManageBrand,
        isActive,
        isPublicPreview: false,
        isSuperAdmin: session.isSuperAdmin,
        onOpenAccount: context.openAccount,
        role,
        tenantId,
      };
    case 'reporte-ventas':
      return { branding, isActive, isDirection: isOwner, tenantId };
    default:
      return {
        branding,
        isActive,
        isDirection: isOwner,
        tenantId,
        tenantName,
        view: 'purchasingView' in task ? task.purchasingView : undefined,
      };
  }
}
