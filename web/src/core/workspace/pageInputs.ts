import type { TenantSession } from '../auth/tenantSession';
import type { TenantBranding } from '../theme/tenantBranding';
import { isTaskOffered, type TaskAccess } from './taskAccess';
import { workspaceTasks, type CustomerView, type InventoryView, type PurchasingView, type TaskId } from './workspaceTasks';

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

// The inputs of each page. A page declares the inputs it uses; the page table
// accepts it for a task only when the task's inputs satisfy them.
export interface ProductCreateInputs {
  isPublicPreview: false;
  onGoToInventoryEntry: () => void;
  tenantId: string;
}

export interface InventoryTransfersInputs {
  isActive: boolean;
  tenantId: string;
  branding: TenantBranding;
  tenantName: string;
}

export interface InventoryMovementsInputs {
  branding: TenantBranding;
  isActive: boolean;
  tenantId: string;
  tenantName: string;
  view: InventoryView;
}

export interface InventoryInputs {
  branding: TenantBranding;
  canManageProducts: boolean;
  canViewCosts: boolean;
  isActive: boolean;
  tenantId: string;
  tenantName: string;
}

export interface RemittanceCorrectionsInputs {
  isActive: boolean;
  tenantId: string;
  branding: TenantBranding;
  onOpenReturns: () => void;
}

export interface DeliveriesInputs {
  branding: TenantBranding;
  isActive: boolean;
  onInvoiceOrder: (order: unknown) => void;
  onOpenCash: () => void;
  tenantId: string;
}

export interface ReturnsInputs {
  branding: TenantBranding;
  isActive: boolean;
  tenantId: string;
}

export interface InvoiceInputs {
  branding: TenantBranding;
  isActive: boolean;
  /** Present only while the cash task is offered, so the cash gate never shows a dead button. */
  onOpenCash?: () => void;
  /** Present only in a tab opened to invoice an order. */
  orderToInvoice?: unknown;
  tenantId: string;
}

export interface AdvancesInputs {
  branding: TenantBranding;
  tenantName: string;
  isActive: boolean;
  isDirection: boolean;
  tenantId: string;
}

export interface CustomersInputs {
  branding: TenantBranding;
  isActive: boolean;
  tenantId: string;
  view: CustomerView;
}

export interface CashCloseInputs {
  isActive: boolean;
  onOpenInvoice: () => void;
  tenantId: string;
}

export interface SettingsInputs {
  branding: TenantBranding;
  canManage: boolean;
  isActive: boolean;
  isPublicPreview: false;
  isSuperAdmin: boolean;
  onOpenAccount: () => void;
  role: string;
  tenantId: string;
}

export interface SalesReportInputs {
  branding: TenantBranding;
  isActive: boolean;
  isDirection: boolean;
  tenantId: string;
}

export interface PurchasingInputs {
  branding: TenantBranding;
  isActive: boolean;
  isDirection: boolean;
  tenantId: string;
  tenantName: string;
  view: PurchasingView;
}

/** The inputs the page of each task receives. */
export interface TaskPageInputs {
  facturacion: InvoiceInputs;
  'modificar-facturas': RemittanceCorrectionsInputs;
  'pedidos-y-rutas': DeliveriesInputs;
  'devoluciones-venta': ReturnsInputs;
  clientes: CustomersInputs;
  cartera: CustomersInputs;
  anticipos: AdvancesInputs;
  'cuadre-caja': CashCloseInputs;
  configuracion: SettingsInputs;
  inventario: InventoryInputs;
  'reporte-ventas': SalesReportInputs;
  crear: ProductCreateInputs;
  entrada: InventoryMovementsInputs;
  salida: InventoryMovementsInputs;
  'traslados-bodegas': InventoryTransfersInputs;
  'reporte-entradas': InventoryMovementsInputs;
  'reporte-salidas': InventoryMovementsInputs;
  compras: PurchasingInputs;
  'resumen-compras': PurchasingInputs;
  'cuentas-pagar': PurchasingInputs;
  'devoluciones-proveedor': PurchasingInputs;
  'pagos-proveedores': PurchasingInputs;
  'desempeno-proveedores': PurchasingInputs;
}

const isOwner = (context: PageContext) => context.session.role === 'owner';

function inventoryMovements(view: InventoryView) {
  return ({ session, branding, isActive }: PageContext): InventoryMovementsInputs => ({
    branding,
    isActive,
    tenantId: session.tenantId,
    tenantName: session.tenantName,
    view,
  });
}

function customers(view: CustomerView) {
  return ({ session, branding, isActive }: PageContext): CustomersInputs => ({ branding, isActive, tenantId: session.tenantId, view });
}

function purchasing(view: PurchasingView) {
  return (context: PageContext): PurchasingInputs => ({
    branding: context.branding,
    isActive: context.isActive,
    isDirection: isOwner(context),
    tenantId: context.session.tenantId,
    tenantName: context.session.tenantName,
    view,
  });
}

const inputsOfTask: { [K in TaskId]: (context: PageContext) => TaskPageInputs[K] } = {
  facturacion: (context) => ({
    branding: context.branding,
    isActive: context.isActive,
    ...(isTaskOffered('cuadre-caja', context.access) ? { onOpenCash: () => context.activateTask('cuadre-caja') } : {}),
    ...(context.order === undefined ? {} : { orderToInvoice: context.order }),
    tenantId: context.session.tenantId,
  }),
  'modificar-facturas': (context) => ({
    isActive: context.isActive,
    tenantId: context.session.tenantId,
    branding: context.branding,
    onOpenReturns: () => context.activateTask('devoluciones-venta'),
  }),
  'pedidos-y-rutas': (context) => ({
    branding: context.branding,
    isActive: context.isActive,
    onInvoiceOrder: context.invoiceOrder,
    onOpenCash: () => context.activateTask('cuadre-caja'),
    tenantId: context.session.tenantId,
  }),
  'devoluciones-venta': ({ session, branding, isActive }) => ({ branding, isActive, tenantId: session.tenantId }),
  clientes: customers(workspaceTasks.clientes.customerView),
  cartera: customers(workspaceTasks.cartera.customerView),
  anticipos: (context) => ({
    branding: context.branding,
    tenantName: context.session.tenantName,
    isActive: context.isActive,
    isDirection: isOwner(context),
    tenantId: context.session.tenantId,
  }),
  'cuadre-caja': (context) => ({
    isActive: context.isActive,
    onOpenInvoice: () => context.activateTask('facturacion'),
    tenantId: context.session.tenantId,
  }),
  configuracion: (context) => ({
    branding: context.branding,
    canManage: context.session.canManageBrand,
    isActive: context.isActive,
    isPublicPreview: false,
    isSuperAdmin: context.session.isSuperAdmin,
    onOpenAccount: context.openAccount,
    role: context.session.role,
    tenantId: context.session.tenantId,
  }),
  inventario: (context) => ({
    branding: context.branding,
    canManageProducts: isOwner(context),
    canViewCosts: isOwner(context),
    isActive: context.isActive,
    tenantId: context.session.tenantId,
    tenantName: context.session.tenantName,
  }),
  'reporte-ventas': (context) => ({
    branding: context.branding,
    isActive: context.isActive,
    isDirection: isOwner(context),
    tenantId: context.session.tenantId,
  }),
  crear: (context) => ({
    isPublicPreview: false,
    onGoToInventoryEntry: () => context.openTask('entrada'),
    tenantId: context.session.tenantId,
  }),
  entrada: inventoryMovements(workspaceTasks.entrada.inventoryView),
  salida: inventoryMovements(workspaceTasks.salida.inventoryView),
  'traslados-bodegas': ({ session, branding, isActive }) => ({
    isActive,
    tenantId: session.tenantId,
    branding,
    tenantName: session.tenantName,
  }),
  'reporte-entradas': inventoryMovements(workspaceTasks['reporte-entradas'].inventoryView),
  'reporte-salidas': inventoryMovements(workspaceTasks['reporte-salidas'].inventoryView),
  compras: purchasing(workspaceTasks.compras.purchasingView),
  'resumen-compras': purchasing(workspaceTasks['resumen-compras'].purchasingView),
  'cuentas-pagar': purchasing(workspaceTasks['cuentas-pagar'].purchasingView),
  'devoluciones-proveedor': purchasing(workspaceTasks['devoluciones-proveedor'].purchasingView),
  'pagos-proveedores': purchasing(workspaceTasks['pagos-proveedores'].purchasingView),
  'desempeno-proveedores': purchasing(workspaceTasks['desempeno-proveedores'].purchasingView),
};

/** The inputs the page of a task receives; pages see the session only through these. */
export function pageInputsFor<K extends TaskId>(taskId: K, context: PageContext): TaskPageInputs[K] {
  return inputsOfTask[taskId](context);
}
