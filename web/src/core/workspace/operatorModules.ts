import { getSupabaseClient } from '../api/hostedClient';
import type { TaskId } from './workspaceTasks';

// The switches that decide which tasks the tenant's operators see.
export interface OperatorModules {
  sales: boolean;
  orders: boolean;
  returns: boolean;
  customers: boolean;
  portfolioPaymentVoids: boolean;
  advances: boolean;
  cash: boolean;
  inventory: boolean;
  inventoryMovements: boolean;
  inventoryTransfers: boolean;
  catalog: boolean;
  salesReports: boolean;
}

export const defaultOperatorModules: Readonly<OperatorModules> = Object.freeze({
  sales: true,
  orders: true,
  returns: true,
  customers: true,
  portfolioPaymentVoids: false,
  advances: true,
  cash: true,
  inventory: false,
  inventoryMovements: false,
  inventoryTransfers: false,
  catalog: false,
  salesReports: false,
});

const switchNames = Object.keys(defaultOperatorModules) as (keyof OperatorModules)[];

/** A stored object read over the defaults: each boolean switch it holds replaces the default. */
export function operatorModulesOver(stored: unknown): OperatorModules {
  const modules: OperatorModules = { ...defaultOperatorModules };
  if (stored === null || typeof stored !== 'object' || Array.isArray(stored)) return modules;
  const values = stored as Record<string, unknown>;
  for (const name of switchNames) {
    if (typeof values[name] === 'boolean') modules[name] = values[name];
  }
  return modules;
}

/** Whether an operator with these switches sees a task; owners see every task. */
export function isTaskVisibleToOperator(taskId: TaskId, modules: OperatorModules): boolean {
  switch (taskId) {
    case 'facturacion':
      return modules.sales;
    case 'pedidos-y-rutas':
      return modules.orders && modules.sales;
    case 'devoluciones-venta':
      return modules.returns && modules.sales;
    case 'clientes':
    case 'cartera':
      return modules.customers;
    case 'anticipos':
      return modules.advances && modules.customers;
    case 'cuadre-caja':
      return modules.cash;
    case 'inventario':
      return modules.inventory;
    case 'traslados-bodegas':
      return modules.inventoryTransfers;
    case 'entrada':
    case 'salida':
    case 'reporte-entradas':
    case 'reporte-salidas':
      return modules.inventoryMovements;
    case 'reporte-ventas':
      return modules.salesReports;
    default:
      return false;
  }
}

const table = 'tenant_operator_module_visibility';

export async function loadOperatorModules(tenantId: string): Promise<OperatorModules> {
  const client = getSupabaseClient();
  if (!client) throw new Error('Conéctate para consultar los módulos del equipo.');
  const { data, error } = await client.from(table).select('visible_modules').eq('tenant_id', tenantId).maybeSingle();
  if (error) throw error;
  return operatorModulesOver((data as { visible_modules?: unknown } | null)?.visible_modules);
}

export async function saveOperatorModules(tenantId: string, modules: OperatorModules): Promise<OperatorModules> {
  const client = getSupabaseClient();
  if (!client) throw new Error('Conéctate para guardar los permisos.');
  const { data, error } = await client
    .from(table)
    .update({ visible_modules: modules, updated_at: new Date().toISOString() })
    .eq('tenant_id', tenantId)
    .select('visible_modules')
    .single();
  if (error) throw error;
  return operatorModulesOver((data as { visible_modules?: unknown } | null)?.visible_modules);
}
