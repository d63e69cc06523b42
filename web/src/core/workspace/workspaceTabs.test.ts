import { describe, expect, it } from 'vitest';
import { activateTask, closeInvisibleTabs, closeTab, initialTabs, openNewTab, openTask, tabForKey, tabLabels, type TabsState } from './workspaceTabs';

function withTabs(count: number): TabsState {
  let state = initialTabs();
  for (let index = 1; index < count; index += 1) state = openNewTab(state, 'clientes');
  return state;
}

describe('workspace tabs', () => {
  it('numbers tabs from a counter that never reuses an id', () => {
    let state = openNewTab(initialTabs(), 'clientes');
    state = closeTab(state, 'clientes-2');
    state = openNewTab(state, 'clientes');
    expect(state.tabs.map((tab) => tab.id)).toEqual(['facturacion-1', 'clientes-3']);
  });

  it.each([
    { name: 'active third of four activates the second', close: 2, active: 2, expected: 1 },
    { name: 'active first activates the new first', close: 0, active: 0, expected: 0 },
    { name: 'an inactive tab keeps the active one', close: 1, active: 3, expected: 2 },
  ])('closing: $name', ({ close, active, expected }) => {
    let state = withTabs(4);
    state = { ...state, activeTabId: state.tabs[active]!.id };
    const closed = closeTab(state, state.tabs[close]!.id);
    expect(closed.activeTabId).toBe(closed.tabs[expected]!.id);
  });

  it('closing the last tab leaves none active', () => {
    expect(closeTab(initialTabs(), 'facturacion-1')).toMatchObject({ tabs: [], activeTabId: null });
  });

  it('labels repeated tasks from the second on, and renames them when the first closes', () => {
    let state = openNewTab(openNewTab(initialTabs(), 'facturacion'), 'facturacion');
    expect([...tabLabels(state.tabs).values()]).toEqual(['Facturación', 'Facturación 2', 'Facturación 3']);
    state = closeTab(state, 'facturacion-1');
    expect([...tabLabels(state.tabs).values()]).toEqual(['Facturación', 'Facturación 2']);
  });

  it('asks before opening a task that has a tab, and "continue" activates its latest tab', () => {
    let state = openNewTab(openNewTab(initialTabs(), 'facturacion'), 'clientes');
    state = openTask(state, 'facturacion');
    expect(state.pendingTaskId).toBe('facturacion');
    expect(state.tabs).toHaveLength(3);
    state = activateTask(state, 'facturacion');
    expect(state).toMatchObject({ activeTabId: 'facturacion-2', pendingTaskId: null });
  });

  it('closes tabs of tasks no longer visible, the active one handing over to the first remaining', () => {
    let state = openNewTab(openNewTab(initialTabs(), 'clientes'), 'cuadre-caja', { orderId: 'o1' });
    state = { ...state, activeTabId: 'clientes-2' };
    state = closeInvisibleTabs(state, (taskId) => taskId !== 'clientes' && taskId !== 'facturacion');
    expect(state).toMatchObject({ tabs: [{ id: 'cuadre-caja-3' }], activeTabId: 'cuadre-caja-3' });
    expect(closeInvisibleTabs(state, () => false)).toMatchObject({ tabs: [], activeTabId: null, handoffs: {} });
  });

  it.each([
    { key: 'ArrowRight', from: 2, to: 0 },
    { key: 'ArrowLeft', from: 0, to: 2 },
    { key: 'Home', from: 2, to: 0 },
    { key: 'End', from: 0, to: 2 },
  ])('key $key moves from tab $from to tab $to', ({ key, from, to }) => {
    const { tabs } = withTabs(3);
    expect(tabForKey(tabs, tabs[from]!.id, key)).toBe(tabs[to]);
  });
});
