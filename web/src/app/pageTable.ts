import type { CustomersInputs } from '../cash/customers/customersInputs';
import { lazyTaskPage } from '../core/workspace/lazyTaskPage';
import type { TaskPages } from '../core/workspace/taskPages';
import type { InventoryMovementsInputs } from '../inventory/movements/inventoryMovementsInputs';
import { ProductCreateForm } from '../inventory/productCreate/ProductCreateForm';
import type { PurchasingInputs } from '../purchasing/page/purchasingInputs';
import type { WorkspaceTaskInputs } from './taskPageInputs';

/** The sale screen's module: the page table loads it on first use, and the sign-in screen starts it early. */
export function loadInvoicePageModule() {
  return import('../selling/InvoicePage');
}

// One module serves the entry and exit forms and their two reports.
const inventoryMovementsPage = lazyTaskPage<InventoryMovementsInputs>(() =>
  import('../inventory/movements/InventoryMovementsPage').then((module) => ({ default: module.InventoryMovementsPage })),
);

// One page serves the purchasing tasks; the view input says which part it draws.
const purchasingPage = lazyTaskPage<PurchasingInputs>(() => import('../purchasing/page/PurchasingPage').then((module) => ({ default: module.PurchasingPage })));

const customersPage = lazyTaskPage<CustomersInputs>(() => import('./CustomersTaskPage').then((module) => ({ default: module.CustomersTaskPage })));

// The page of each task: the one place that knows every feature folder. A
// subsystem adds its page with one line, and the type check holds the page's
// props to the inputs of its task.
export const pageTable: TaskPages<WorkspaceTaskInputs> = {
  facturacion: lazyTaskPage(() => loadInvoicePageModule().then((module) => ({ default: module.InvoicePage }))),
  'modificar-facturas': lazyTaskPage(() =>
    import('../selling/corrections/page/RemittanceCorrectionsPage').then((module) => ({ default: module.RemittanceCorrectionsPage })),
  ),
  'pedidos-y-rutas': lazyTaskPage(() =>
    import('../selling/deliveries/page/DeliveriesPage').then((module) => ({ default: module.DeliveriesPage })),
  ),
  'devoluciones-venta': lazyTaskPage(() => import('../selling/returns/ReturnsPage').then((module) => ({ default: module.ReturnsPage }))),
  // The shell draws the product form itself, so it is part of the main bundle.
  crear: ProductCreateForm,
  entrada: inventoryMovementsPage,
  salida: inventoryMovementsPage,
  'reporte-entradas': inventoryMovementsPage,
  'reporte-salidas': inventoryMovementsPage,
  inventario: lazyTaskPage(() => import('../inventory/catalogue/InventoryPage').then((module) => ({ default: module.InventoryPage }))),
  'traslados-bodegas': lazyTaskPage(() => import('../inventory/transfers/InventoryTransfersPage').then((module) => ({ default: module.InventoryTransfersPage }))),
  // The ranking and the portfolio are two views of one page.
  clientes: customersPage,
  cartera: customersPage,
  anticipos: lazyTaskPage(() => import('./AdvancesTaskPage').then((module) => ({ default: module.AdvancesTaskPage }))),
  'reporte-ventas': lazyTaskPage(() => import('./SalesReportTaskPage').then((module) => ({ default: module.SalesReportTaskPage }))),
  'cuadre-caja': lazyTaskPage(() => import('../cash/register/CashClosePage').then((module) => ({ default: module.CashClosePage }))),
  compras: purchasingPage,
  'resumen-compras': purchasingPage,
  'cuentas-pagar': purchasingPage,
  'pagos-proveedores': purchasingPage,
  'devoluciones-proveedor': purchasingPage,
  'desempeno-proveedores': purchasingPage,
  configuracion: lazyTaskPage(() => import('../settings/page/SettingsPage').then((module) => ({ default: module.SettingsPage }))),
};
