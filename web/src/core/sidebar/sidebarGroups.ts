import type { TaskId } from '../workspace/workspaceTasks';

export type SidebarIcon = 'document' | 'truck' | 'exit' | 'chart' | 'clock' | 'banknote' | 'users' | 'box' | 'advance' | 'entry' | 'plus' | 'cop';

export interface SidebarEntry {
  taskId: TaskId;
  label: string;
  icon?: SidebarIcon;
}

export interface SidebarParent {
  label: string;
  icon: SidebarIcon;
  /** The module whose tasks the parent's list holds. */
  module: string;
  entries: SidebarEntry[];
}

export interface SidebarGroup {
  title: string;
  items: (SidebarEntry | SidebarParent)[];
}

export function isParent(item: SidebarEntry | SidebarParent): item is SidebarParent {
  return 'entries' in item;
}

// The navigation, in its fixed order; each entry appears only when its task is offered.
const layout: SidebarGroup[] = [
  {
    title: 'Ventas',
    items: [
      {
        label: 'Facturación',
        icon: 'document',
        module: 'facturacion',
        entries: [
          { taskId: 'facturacion', label: 'Nueva venta' },
          { taskId: 'modificar-facturas', label: 'Gestionar facturas' },
          { taskId: 'pedidos-y-rutas', label: 'Pedidos y rutas', icon: 'truck' },
          { taskId: 'devoluciones-venta', label: 'Devoluciones', icon: 'exit' },
        ],
      },
    ],
  },
  {
    title: 'Todos los días',
    items: [
      { taskId: 'reporte-ventas', label: 'Reporte de ventas', icon: 'chart' },
      {
        label: 'Mis clientes',
        icon: 'users',
        module: 'clientes',
        entries: [
          { taskId: 'clientes', label: 'Ranking de clientes', icon: 'chart' },
          { taskId: 'cartera', label: 'Cartera', icon: 'cop' },
          { taskId: 'anticipos', label: 'Anticipos', icon: 'advance' },
        ],
      },
      { taskId: 'cuadre-caja', label: 'Cuadre de caja', icon: 'chart' },
      { taskId: 'inventario', label: 'Inventario', icon: 'box' },
    ],
  },
  {
    title: 'Movimientos de inventario',
    items: [
      {
        label: 'Entrada y salida de productos',
        icon: 'entry',
        module: 'entrada',
        entries: [
          { taskId: 'entrada', label: 'Entrada de productos' },
          { taskId: 'salida', label: 'Salida de productos' },
          { taskId: 'traslados-bodegas', label: 'Traslados entre bodegas', icon: 'truck' },
          { taskId: 'reporte-entradas', label: 'Reporte de entradas' },
          { taskId: 'reporte-salidas', label: 'Reporte de salidas' },
        ],
      },
    ],
  },
  {
    title: 'Proveedores y compras',
    items: [
      {
        label: 'Gestión de compras',
        icon: 'box',
        module: 'compras',
        entries: [
          { taskId: 'compras', label: 'Compras', icon: 'entry' },
          { taskId: 'resumen-compras', label: 'Resumen de compras', icon: 'chart' },
          // Each purchasing entry its own drawing, so the three money tasks are told apart at a glance.
          { taskId: 'cuentas-pagar', label: 'Cuentas por pagar', icon: 'clock' },
          { taskId: 'pagos-proveedores', label: 'Pagos a proveedores', icon: 'banknote' },
          { taskId: 'devoluciones-proveedor', label: 'Devoluciones a proveedor', icon: 'exit' },
          { taskId: 'desempeno-proveedores', label: 'Desempeño de proveedores', icon: 'users' },
        ],
      },
    ],
  },
  { title: 'Catálogo', items: [{ taskId: 'crear', label: 'Crear productos', icon: 'plus' }] },
];

/** The sidebar's groups for what the user is offered; "Cartera" also needs credit enabled. */
export function sidebarGroups(isOffered: (taskId: TaskId) => boolean, creditEnabled: boolean): SidebarGroup[] {
  const shows = (entry: SidebarEntry) => isOffered(entry.taskId) && (entry.taskId !== 'cartera' || creditEnabled);
  return layout
    .map((group) => ({
      title: group.title,
      items: group.items
        .map((item) => (isParent(item) ? { ...item, entries: item.entries.filter(shows) } : item))
        .filter((item) => (isParent(item) ? item.entries.length > 0 : shows(item))),
    }))
    .filter((group) => group.items.length > 0);
}
