import type { SupabaseClient } from '@supabase/supabase-js';
import { ApiNetworkError } from '../api/apiErrors';
import { currentCacheReader, readerCacheKey } from '../api/cacheReader';
import { getSupabaseClient } from '../api/hostedClient';
import { readThroughCache } from '../api/readThroughCache';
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

async function readStoredModules(client: SupabaseClient, tenantId: string): Promise<OperatorModules> {
  const { data, error, status } = await client.from(table).select('visible_modules').eq('tenant_id', tenantId).maybeSingle();
  // Status 0: the request got no answer, a passing failure after which the kept switches serve.
  if (error) throw status === 0 ? new ApiNetworkError() : error;
  return operatorModulesOver((data as { visible_modules?: unknown } | null)?.visible_modules);
}

/**
 * The tenant's switches. The desktop keeps the last ones read online for this tenant and user, and
 * offline answers with them: the defaults would show an operator tasks the owner switched off.
 */
export async function loadOperatorModules(tenantId: string): Promise<OperatorModules> {
  const client = getSupabaseClient();
  if (!client) throw new Error('Conéctate para consultar los módulos del equipo.');
  const reader = await currentCacheReader();
  // Before the session is read there is nobody to keep a copy for: the table answers alone.
  if (!reader) return readStoredModules(client, tenantId);
  const key = readerCacheKey(tenantId, reader, 'operator-modules-v1');
  const modules = await readThroughCache(key, () => readStoredModules(client, tenantId), tenantId);
  // A kept copy is read like a stored one: switches it lacks take their defaults.
  return operatorModulesOver(modules);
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
