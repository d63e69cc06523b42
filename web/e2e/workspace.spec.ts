import type { Locator, Page } from '@playwright/test';
import { expect, test } from './support/signedIn';
import { expectWorkspaceOf, workspaceProbe } from './support/signInPage';
import { demoOwner, demoTenant, demoTenantId, demoUser, standin, callStandin, standinPublishableKey } from './support/standin';
import { childrenBeyond, controlsUnder, scrollsSideways, shopScreens } from './support/shopScreens';

// The real gate and workspace with probe pages standing in for the task pages.
test.beforeEach(() => standin.reset());

const navigation = (page: Page) => page.getByRole('navigation', { name: 'Módulos del punto de venta' });
const tab = (page: Page, name: string) => page.getByRole('tab', { name, exact: true });

async function setOperatorSwitches(modules: Record<string, boolean>): Promise<void> {
  const login = await callStandin('/v1/auth/username-login', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ username: demoOwner.username, password: demoOwner.password }),
  });
  const { accessToken } = (await login.json()) as { accessToken: string };
  const update = await callStandin(`/rest/v1/tenant_operator_module_visibility?tenant_id=eq.${demoTenantId}`, {
    method: 'PATCH',
    headers: { apikey: standinPublishableKey, Authorization: `Bearer ${accessToken}`, 'Content-Type': 'application/json' },
    body: JSON.stringify({ visible_modules: modules }),
  });
  expect(update.status).toBe(204);
}

test('an operator sees only the tasks of the switches, and a switch turned off closes its open tab', async ({ page, signedIn }) => {
  await signedIn(demoUser, workspaceProbe);
  await expectWorkspaceOf(page, demoTenant.name);
  const nav = navigation(page);
  await expect(nav.getByRole('button', { name: 'Nueva venta' })).toBeVisible();
  await expect(nav.getByRole('button', { name: 'Devoluciones' })).toBeVisible();
  for (const hidden of ['Pedidos y rutas', 'Gestionar facturas', 'Crear productos', 'Reporte de ventas', 'Gestión de compras']) {
    await expect(nav.getByRole('button', { name: hidden })).toHaveCount(0);
  }
  await expect(page.getByRole('button', { name: 'Configuración' })).toHaveCount(0);

  await nav.getByRole('button', { name: 'Devoluciones' }).click();
  await expect(tab(page, 'Devoluciones')).toHaveAttribute('aria-selected', 'true');

  await setOperatorSwitches({ sales: true, orders: false, returns: false, customers: true, cash: true });
  await page.evaluate((tenantId) => window.tendralProbe.publishDataChange(tenantId, ['operator-modules']), demoTenantId);
  await expect(tab(page, 'Devoluciones')).toHaveCount(0);
  await expect(tab(page, 'Facturación')).toHaveAttribute('aria-selected', 'true');
  await expect(nav.getByRole('button', { name: 'Devoluciones' })).toHaveCount(0);

  await setOperatorSwitches({ sales: false, customers: false, cash: false, advances: false });
  await page.evaluate((tenantId) => window.tendralProbe.publishDataChange(tenantId, ['operator-modules']), demoTenantId);
  await expect(page.getByText('Abre una tarea para comenzar')).toBeVisible();
  await expect(page.getByRole('button', { name: 'Crear producto' })).toHaveCount(0);
});

test('tabs open, close in their order and keep their page state while hidden', async ({ page, signedIn }) => {
  await signedIn(demoOwner, workspaceProbe);
  await expectWorkspaceOf(page, demoTenant.name);
  const firstPanel = page.locator('#workspace-panel-facturacion-1');
  await firstPanel.getByLabel('Nota de prueba').fill('venta a medias');

  // The same task again asks how to continue; a new tab is numbered after the first.
  await navigation(page).getByRole('button', { name: 'Nueva venta' }).click();
  await expect(page.getByRole('dialog', { name: '¿Cómo quieres continuar?' })).toBeVisible();
  await page.getByRole('button', { name: 'Abrir nueva pestaña' }).click();
  await expect(tab(page, 'Facturación 2')).toHaveAttribute('aria-selected', 'true');
  await expect(firstPanel).toBeHidden();

  await page.getByRole('button', { name: 'Abrir otra tarea' }).click();
  await page.getByRole('menu', { name: 'Abrir tarea' }).getByRole('menuitem', { name: /Cuadre de caja/ }).click();
  await page.getByRole('button', { name: 'Abrir otra tarea' }).click();
  await page.getByRole('menu', { name: 'Abrir tarea' }).getByRole('menuitem', { name: /Compras/ }).first().click();
  await expect(page.locator('.workspace-panel:not([hidden]) .probe-page')).toHaveAttribute('data-view', 'purchase');

  // Closing the active third tab of four activates the second.
  await tab(page, 'Cuadre de caja').click();
  await page.getByRole('button', { name: 'Cerrar Cuadre de caja' }).click();
  await expect(tab(page, 'Facturación 2')).toHaveAttribute('aria-selected', 'true');

  // Keys move between tabs, wrapping around.
  await tab(page, 'Facturación 2').press('ArrowRight');
  await expect(tab(page, 'Compras')).toBeFocused();
  await tab(page, 'Compras').press('ArrowRight');
  await expect(tab(page, 'Facturación')).toHaveAttribute('aria-selected', 'true');
  await expect(firstPanel.getByLabel('Nota de prueba')).toHaveValue('venta a medias');

  await page.getByRole('button', { name: 'Cerrar Facturación', exact: true }).click();
  await expect(tab(page, 'Facturación')).toHaveAttribute('aria-selected', 'true');
  await expect(page.getByRole('tab')).toHaveCount(2);
});

test('a page that fails shows its error card in its own tab while the other tabs keep their work', async ({ page, signedIn }) => {
  const consoleErrors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') consoleErrors.push(message.text());
  });
  await signedIn(demoOwner, workspaceProbe);
  await expectWorkspaceOf(page, demoTenant.name);
  const salePanel = page.locator('#workspace-panel-facturacion-1');
  await salePanel.getByLabel('Nota de prueba').fill('venta a medias');

  await page.getByRole('button', { name: 'Abrir otra tarea' }).click();
  await page.getByRole('menu', { name: 'Abrir tarea' }).getByRole('menuitem', { name: /Cuadre de caja/ }).click();
  const cashPanel = page.locator('.workspace-panel-cuadre-caja');
  await expect(cashPanel.locator('.probe-page')).toHaveAttribute('data-active', 'true');
  await expect(salePanel.locator('.probe-page')).toHaveAttribute('data-active', 'false');
  await cashPanel.getByLabel('Nota de prueba').fill('conteo');
  await cashPanel.getByRole('button', { name: 'Provocar fallo' }).click();

  const card = cashPanel.getByRole('alert');
  await expect(card).toContainText('Esta tarea tuvo un problema');
  await expect(navigation(page)).toBeVisible();
  await expect(page.getByRole('tab')).toHaveCount(2);
  expect(consoleErrors.some((text) => text.includes('"cuadre-caja"'))).toBe(true);

  await tab(page, 'Facturación').click();
  await expect(salePanel.getByLabel('Nota de prueba')).toHaveValue('venta a medias');

  // Retrying mounts the failed page afresh.
  await tab(page, 'Cuadre de caja').click();
  await card.getByRole('button', { name: 'Reintentar' }).click();
  await expect(card).toHaveCount(0);
  await expect(cashPanel.getByLabel('Nota de prueba')).toHaveValue('');
});

test('a request that gets no answer makes the API indicator ask again, and an answer turns it back', async ({ page, signedIn }) => {
  await signedIn(demoOwner, workspaceProbe);
  await expectWorkspaceOf(page, demoTenant.name);
  const indicator = page.locator('.api-indicator');
  await expect(indicator).toHaveText('API conectada');

  // The commercial data reloads on its topic (once its two-second memory has passed);
  // its answer and the health probe are cut short.
  await page.waitForTimeout(2_100);
  await standin.inject({ path: '/health/live', drop: true });
  await standin.inject({ path: '/v1/commercial/bootstrap', drop: true });
  await page.evaluate((tenantId) => window.tendralProbe.publishDataChange(tenantId, ['commercial']), demoTenantId);
  await expect(indicator).toHaveText('API unavailable');
  await expect(indicator).toHaveAttribute('data-state', 'unavailable');

  await page.evaluate((tenantId) => window.tendralProbe.publishDataChange(tenantId, ['commercial']), demoTenantId);
  await expect(indicator).toHaveText('API conectada');
});

const fontOf = (locator: Locator) => locator.evaluate((element) => getComputedStyle(element).fontFamily);

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} long tab labels shrink before the tab bar scrolls, and the sidebar foot stays in the sidebar`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    await signedIn(demoOwner, workspaceProbe);
    await expectWorkspaceOf(page, demoTenant.name);
    const longLabels = ['Devoluciones a proveedor', 'Desempeño de proveedores'];
    for (const label of longLabels) {
      await page.getByRole('button', { name: 'Abrir otra tarea' }).click();
      await page.getByRole('menu', { name: 'Abrir tarea' }).getByRole('menuitem', { name: label, exact: true }).click();
      await expect(tab(page, label)).toHaveAttribute('aria-selected', 'true');
    }

    // Independent faults of the frame: each one is reported.
    expect.soft(await childrenBeyond(page.locator('footer.sidebar-foot'))).toEqual([]);
    expect.soft(await fontOf(page.getByRole('button', { name: 'Abrir otra tarea' }))).toBe(await fontOf(page.locator('body')));
    const tabList = page.getByRole('tablist', { name: 'Tareas abiertas' });
    expect.soft(await scrollsSideways(tabList)).toBe(false);
    for (const label of longLabels) {
      // A label cut short keeps the whole of it as its tooltip, and its close button in view.
      await expect.soft(tab(page, label)).toHaveAttribute('title', label);
      expect.soft(await drawnInside(page.getByRole('button', { name: `Cerrar ${label}` }), tabList), label).toBe(true);
    }
  });

  test(`at ${screen.width}×${screen.height} the assistant's restore tab and nudge are in the theme's type, and the tab covers no page`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    await signedIn(demoOwner);
    await expectWorkspaceOf(page, demoTenant.name);
    const restoreTab = page.getByRole('button', { name: 'Volver a mostrar Tendral AI' });
    const bodyFont = await fontOf(page.locator('body'));
    expect(await fontOf(restoreTab)).toBe(bodyFont);
    expect(await fontOf(page.getByRole('button', { name: 'Ayuda con esta venta' }))).toBe(bodyFont);

    const panel = page.locator('.workspace-panel:not([hidden])');
    for (const [entry, ready] of [
      ['Inventario', panel.getByRole('region', { name: 'Filtros de inventario' })],
      ['Configuración', panel.getByText('Tu negocio, tus reglas')],
    ] as const) {
      await page.getByRole('button', { name: entry, exact: true }).click();
      await expect(ready).toBeVisible();
      expect(await controlsUnder(restoreTab, panel), entry).toEqual([]);
    }
  });
}

async function drawnInside(inner: Locator, outer: Locator): Promise<boolean> {
  const [a, b] = await Promise.all([inner.boundingBox(), outer.boundingBox()]);
  return Boolean(a && b && a.x >= b.x - 1 && a.x + a.width <= b.x + b.width + 1);
}
