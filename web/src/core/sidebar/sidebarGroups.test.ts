import { describe, expect, it } from 'vitest';
import { isParent, sidebarGroups } from './sidebarGroups';
import { workspaceTasks, type TaskId } from '../workspace/workspaceTasks';

function entryLabels(offered: TaskId[], credit: boolean) {
  return sidebarGroups((taskId) => offered.includes(taskId), credit).map((group) => ({
    title: group.title,
    items: group.items.map((item) => (isParent(item) ? `${item.label}: ${item.entries.map((entry) => entry.label).join(', ')}` : item.label)),
  }));
}

describe('sidebar groups', () => {
  it('show only offered tasks, and "Cartera" only while credit is enabled', () => {
    expect(entryLabels(['facturacion', 'devoluciones-venta', 'clientes', 'cartera'], false)).toEqual([
      { title: 'Ventas', items: ['Facturación: Nueva venta, Devoluciones'] },
      { title: 'Todos los días', items: ['Mis clientes: Ranking de clientes'] },
    ]);
    expect(entryLabels(['clientes', 'cartera'], true)[0]!.items).toEqual(['Mis clientes: Ranking de clientes, Cartera']);
  });

  it('gives every purchasing entry an icon of its own', () => {
    const [group] = sidebarGroups((taskId) => workspaceTasks[taskId].module === 'compras', false);
    const parent = group!.items[0]!;
    const icons = isParent(parent) ? parent.entries.map((entry) => entry.icon) : [];
    expect(icons).toHaveLength(6);
    expect(new Set(icons).size).toBe(icons.length);
  });

  it('a movements group with transfers alone opens on the transfers view', () => {
    const [group] = sidebarGroups((taskId) => taskId === 'traslados-bodegas', false);
    const parent = group!.items[0]!;
    expect(isParent(parent) && parent.entries.map((entry) => entry.taskId)).toEqual(['traslados-bodegas']);
  });
});
