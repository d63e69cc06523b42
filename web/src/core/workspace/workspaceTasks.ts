// The tasks of the workspace, in the order of the task menu.

export type CustomerView = 'ranking' | 'portfolio' | 'advances';
export type InventoryView = 'entry' | 'exit' | 'transfer' | 'entry-report' | 'exit-report';
export type PurchasingView = 'purchase' | 'summary' | 'payables' | 'returns' | 'payments' | 'performance';

export interface WorkspaceTask {
  label: string;
  module: string;
  customerView?: CustomerView;
  inventoryView?: InventoryView;
  purchasingView?: PurchasingView;
}

export const workspaceTasks = {
  facturacion: { label: 'Facturación', module: 'facturacion' },
  'modificar-facturas': { label: 'Gestionar facturas', module: 'facturacion' },
  'pedidos-y-rutas': { label: 'Pedidos y rutas', module: 'facturacion' },
  'devoluciones-venta': { label: 'Devoluciones', module: 'facturacion' },
  clientes: { label: 'Mis clientes', module: 'clientes', customerView: 'ranking' },
  cartera: { label: 'Cartera', module: 'clientes', customerView: 'portfolio' },
  anticipos: { label: 'Anticipos', module: 'clientes', customerView: 'advances' },
  'cuadre-caja': { label: 'Cuadre de caja', module: 'cuadre-caja' },
  configuracion: { label: 'Configuración', module: 'configuracion' },
  inventario: { label: 'Inventario', module: 'inventario' },
  'reporte-ventas': { label: 'Reporte de ventas', module: 'reporte-ventas' },
  crear: { label: 'Crear producto', module: 'crear' },
  entrada: { label: 'Entrada de productos', module: 'entrada', inventoryView: 'entry' },
  salida: { label: 'Salida de productos', module: 'entrada', inventoryView: 'exit' },
  'traslados-bodegas': { label: 'Traslados entre bodegas', module: 'entrada', inventoryView: 'transfer' },
  'reporte-entradas': { label: 'Reporte de entradas', module: 'entrada', inventoryView: 'entry-report' },
  'reporte-salidas': { label: 'Reporte de salidas', module: 'entrada', inventoryView: 'exit-report' },
  compras: { label: 'Compras', module: 'compras', purchasingView: 'purchase' },
  'resumen-compras': { label: 'Resumen de compras', module: 'compras', purchasingView: 'summary' },
  'cuentas-pagar': { label: 'Cuentas por pagar', module: 'compras', purchasingView: 'payables' },
  'devoluciones-proveedor': { label: 'Devoluciones a proveedor', module: 'compras', purchasingView: 'returns' },
  'pagos-proveedores': { label: 'Pagos a proveedores', module: 'compras', purchasingView: 'payments' },
  'desempeno-proveedores': { label: 'Desempeño de proveedores', module: 'compras', purchasingView: 'performance' },
} as const satisfies Record<string, WorkspaceTask>;

export type TaskId = keyof typeof workspaceTasks;

export const taskIds = Object.keys(workspaceTasks) as TaskId[];

export function taskOf(taskId: TaskId): WorkspaceTask {
  return workspaceTasks[taskId];
}

export function isPurchasingTask(taskId: TaskId): boolean {
  return workspaceTasks[taskId].module === 'compras';
}
