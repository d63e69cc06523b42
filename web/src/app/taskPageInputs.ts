import { advancesInputs, type AdvancesInputs } from '../cash/advances/advancesInputs';
import { customersInputs, type CustomersInputs } from '../cash/customers/customersInputs';
import { cashCloseInputs, type CashCloseInputs } from '../cash/register/cashCloseInputs';
import type { TaskHandoffs, TaskPageInputs } from '../core/workspace/pageContext';
import { workspaceTasks } from '../core/workspace/workspaceTasks';
import { inventoryInputs, type InventoryInputs } from '../inventory/catalogue/inventoryInputs';
import { inventoryMovementsInputs, type InventoryMovementsInputs } from '../inventory/movements/inventoryMovementsInputs';
import { productCreateInputs, type ProductCreateInputs } from '../inventory/productCreate/productCreateInputs';
import { inventoryTransfersInputs, type InventoryTransfersInputs } from '../inventory/transfers/inventoryTransfersInputs';
import { purchasingInputs, type PurchasingInputs } from '../purchasing/page/purchasingInputs';
import { salesReportInputs, type SalesReportInputs } from '../reports/salesReport/salesReportInputs';
import { remittanceCorrectionsInputs, type RemittanceCorrectionsInputs } from '../selling/corrections/page/remittanceCorrectionsInputs';
import { deliveriesInputs, type DeliveriesInputs } from '../selling/deliveries/page/deliveriesInputs';
import { invoiceInputs, type InvoiceInputs, type SellingTaskHandoffs } from '../selling/invoiceInputs';
import { returnsInputs, type ReturnsInputs } from '../selling/returns/returnsInputs';
import { settingsInputs, type SettingsInputs } from '../settings/page/settingsInputs';

/** The inputs the page of each task receives: the map the workspace is typed with. */
export interface WorkspaceTaskInputs {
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

/** What a page hands to a tab it opens, by the task of that tab. */
export type WorkspaceTaskHandoffs = TaskHandoffs<SellingTaskHandoffs>;

// Each feature says how its pages' inputs come from a tab's context; a task
// served by a page with several views fixes the view here.
export const taskPageInputs: TaskPageInputs<WorkspaceTaskInputs, WorkspaceTaskHandoffs> = {
  facturacion: invoiceInputs,
  'modificar-facturas': remittanceCorrectionsInputs,
  'pedidos-y-rutas': deliveriesInputs,
  'devoluciones-venta': returnsInputs,
  clientes: customersInputs(workspaceTasks.clientes.customerView),
  cartera: customersInputs(workspaceTasks.cartera.customerView),
  anticipos: advancesInputs,
  'cuadre-caja': cashCloseInputs,
  configuracion: settingsInputs,
  inventario: inventoryInputs,
  'reporte-ventas': salesReportInputs,
  crear: productCreateInputs,
  entrada: inventoryMovementsInputs(workspaceTasks.entrada.inventoryView),
  salida: inventoryMovementsInputs(workspaceTasks.salida.inventoryView),
  'traslados-bodegas': inventoryTransfersInputs,
  'reporte-entradas': inventoryMovementsInputs(workspaceTasks['reporte-entradas'].inventoryView),
  'reporte-salidas': inventoryMovementsInputs(workspaceTasks['reporte-salidas'].inventoryView),
  compras: purchasingInputs(workspaceTasks.compras.purchasingView),
  'resumen-compras': purchasingInputs(workspaceTasks['resumen-compras'].purchasingView),
  'cuentas-pagar': purchasingInputs(workspaceTasks['cuentas-pagar'].purchasingView),
  'devoluciones-proveedor': purchasingInputs(workspaceTasks['devoluciones-proveedor'].purchasingView),
  'pagos-proveedores': purchasingInputs(workspaceTasks['pagos-proveedores'].purchasingView),
  'desempeno-proveedores': purchasingInputs(workspaceTasks['desempeno-proveedores'].purchasingView),
};
