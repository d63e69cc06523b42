import { describe, expect, it } from 'vitest';
import { defaultOperatorModules, operatorModulesOver } from './operatorModules';
import { canAccessPurchasing, offeredTasks } from './taskAccess';
import { taskIds, type TaskId } from './workspaceTasks';

const everyPage = new Set<TaskId>(taskIds);

describe('operator switches', () => {
  it('are read over the defaults, ignoring what is not a boolean switch', () => {
    expect(operatorModulesOver({ sales: false, inventory: true, cash: 'yes', unknown: true })).toEqual({
      ...defaultOperatorModules,
      sales: false,
      inventory: true,
    });
    expect(operatorModulesOver(null)).toEqual(defaultOperatorModules);
  });

  it.each([
    {
      name: 'the defaults',
      modules: {},
      offered: ['facturacion', 'pedidos-y-rutas', 'devoluciones-venta', 'clientes', 'cartera', 'anticipos', 'cuadre-caja'],
    },
    { name: 'sales off hides every sale task', modules: { sales: false, customers: false, cash: false }, offered: [] },
    { name: 'orders off keeps sales and returns', modules: { orders: false, customers: false, cash: false }, offered: ['facturacion', 'devoluciones-venta'] },
    {
      name: 'only transfers',
      modules: { sales: false, customers: false, cash: false, inventoryTransfers: true, catalog: true, portfolioPaymentVoids: true },
      offered: ['traslados-bodegas'],
    },
    {
      name: 'movements and reports',
      modules: { sales: false, customers: false, cash: false, inventoryMovements: true, salesReports: true, inventory: true },
      offered: ['inventario', 'reporte-ventas', 'entrada', 'salida', 'reporte-entradas', 'reporte-salidas'],
    },
  ])('decide what an operator sees: $name', ({ modules, offered }) => {
    const access = { builtTasks: everyPage, operatorModules: operatorModulesOver(modules) };
    expect(offeredTasks(access)).toEqual(offered);
    expect(canAccessPurchasing(access)).toBe(false);
  });

  it('owners see every task whose page is built, purchasing included', () => {
    const access = { builtTasks: everyPage, operatorModules: null };
    expect(offeredTasks(access)).toEqual(taskIds);
    expect(canAccessPurchasing(access)).toBe(true);
    expect(offeredTasks({ builtTasks: new Set<TaskId>(['clientes', 'compras']), operatorModules: null })).toEqual(['clientes', 'compras']);
  });

  it('a task whose page is not built is never offered, whatever the switches', () => {
    expect(offeredTasks({ builtTasks: new Set(), operatorModules: defaultOperatorModules })).toEqual([]);
  });
});
