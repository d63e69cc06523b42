// The operator switches the owner sees, in the order shown. `catalog` is not among them: it is
// kept as stored and saved back unchanged.
import type { OperatorModules } from '../../core/workspace/operatorModules';

export interface ModuleSwitch {
  key: keyof OperatorModules;
  label: string;
  detail: string;
}

export const moduleSwitches: readonly ModuleSwitch[] = [
  { key: 'sales', label: 'Nueva venta', detail: 'Permite abrir Facturación.' },
  { key: 'orders', label: 'Pedidos y rutas', detail: 'Organizar pedidos y entregas.' },
  { key: 'returns', label: 'Devoluciones', detail: 'Acceso al flujo de devoluciones.' },
  { key: 'customers', label: 'Mis clientes y Cartera', detail: 'Consultar clientes y saldos.' },
  {
    key: 'portfolioPaymentVoids',
    label: 'Permitir a operadores anular abonos',
    detail: 'Desactivado por defecto. Requiere acceso a Cartera, motivo y confirmación. Dirección siempre puede hacerlo.',
  },
  { key: 'advances', label: 'Anticipos', detail: 'Registrar y consultar anticipos.' },
  { key: 'cash', label: 'Cuadre de caja', detail: 'Abrir y cerrar los turnos autorizados.' },
  { key: 'inventory', label: 'Inventario', detail: 'Consultar existencias.' },
  { key: 'inventoryMovements', label: 'Entrada y salida de productos', detail: 'Autorizar entradas, salidas y sus reportes. No habilita costos.' },
  {
    key: 'inventoryTransfers',
    label: 'Traslados entre bodegas',
    detail: 'Permite trasladar existencias y consultar sus comprobantes. No habilita entradas, salidas ni costos.',
  },
  { key: 'salesReports', label: 'Reporte de ventas', detail: 'Consultar ventas según los límites de abajo.' },
];
