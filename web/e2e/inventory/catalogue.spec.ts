import type { Locator, Page } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, test } from '../support/signedIn';
import { controlTextFits, shopScreens } from '../support/shopScreens';
import { demoOwner, demoTenantId, demoUser, fixturePath, standin } from '../support/standin';

// The catalogue page of Tienda Demo against the stand-in.
test.beforeEach(() => standin.reset());

async function openCatalogue(page: Page) {
  await page.getByRole('navigation', { name: 'Módulos del punto de venta' }).getByRole('button', { name: 'Inventario', exact: true }).click();
  const panel = page.locator('.workspace-panel-inventario:not([hidden])');
  await expect(panel.getByRole('heading', { level: 1, name: 'Inventario' })).toBeVisible();
  await expect(panel.getByRole('heading', { level: 2, name: /^\d+ referencias$/ })).toHaveText('13 referencias');
  return panel;
}

const cafe = 'Café molido 500 g';

test('the owner edits each kind of field and a second window follows through the bus', async ({ page, signedIn, context }) => {
  await signedIn(demoOwner);
  const panel = await openCatalogue(page);
  // A window opened from the app starts with its session, as a cashier's second window does.
  const [second] = await Promise.all([context.waitForEvent('page'), page.evaluate(() => void window.open('/'))]);
  const secondPanel = await openCatalogue(second);

  const renamed = 'Café tostado 500 g';
  const editDialog = async (button: string) => {
    await panel.getByRole('button', { name: button }).click();
    return page.getByRole('dialog');
  };
  const save = async (dialog: Locator, success: string) => {
    await dialog.getByRole('button', { name: 'Guardar cambio' }).click();
    await expect(dialog).toHaveCount(0);
    await expect(panel.getByText(success)).toBeVisible();
  };
  const row = panel.getByRole('row').filter({ has: page.getByRole('button', { name: `Editar nombre de ${renamed}` }) });

  let dialog = await editDialog(`Editar nombre de ${cafe}`);
  await dialog.getByLabel('Nuevo nombre').fill(renamed);
  await save(dialog, 'Nombre del producto actualizado y registrado en auditoría.');
  await expect(panel.getByRole('button', { name: `Editar nombre de ${renamed}` })).toBeVisible();
  await expect(secondPanel.getByRole('button', { name: `Editar nombre de ${renamed}` })).toBeVisible();

  dialog = await editDialog(`Editar grupo de ${renamed}`);
  await dialog.getByLabel('Nuevo grupo').selectOption({ label: 'Bebidas' });
  await save(dialog, 'Grupo del producto actualizado y registrado en auditoría.');
  await expect(panel.getByRole('button', { name: `Editar grupo de ${renamed}` })).toHaveText('Bebidas');
  await expect(secondPanel.getByRole('button', { name: `Editar grupo de ${renamed}` })).toHaveText('Bebidas');

  dialog = await editDialog(`Editar código de barras de ${renamed}`);
  const barcode = dialog.getByLabel('Nuevo código de barras');
  await barcode.fill('7701234567890');
  await expect(dialog.getByText('Ingresa un código numérico y diferente al actual.')).toBeVisible();
  await barcode.fill('');
  await barcode.pressSequentially('77-0999');
  await expect(barcode).toHaveValue('770999');
  await barcode.press('Enter');
  await expect(dialog).toHaveCount(0);
  await expect(panel.getByText('Código de barras actualizado y registrado en auditoría.')).toBeVisible();
  await expect(panel.getByRole('button', { name: `Editar código de barras de ${renamed}` })).toHaveText('770999');
  await expect(secondPanel.getByRole('button', { name: `Editar código de barras de ${renamed}` })).toHaveText('770999');

  dialog = await editDialog(`Editar IVA de ${renamed}`);
  await dialog.getByLabel('Nuevo IVA').selectOption({ label: '19 %' });
  await save(dialog, 'IVA del producto actualizado y registrado en auditoría.');
  await expect(panel.getByRole('button', { name: `Editar IVA de ${renamed}` })).toHaveText('19%');

  dialog = await editDialog(`Agregar precio Mayorista de ${renamed}`);
  await dialog.getByLabel('Precio de venta').fill('19500');
  await save(dialog, 'Precio Mayorista actualizado correctamente.');
  await expect(panel.getByRole('button', { name: `Editar precio Mayorista de ${renamed}` })).toHaveText('$ 19.500');
  await expect(secondPanel.getByRole('button', { name: `Editar precio Mayorista de ${renamed}` })).toHaveText('$ 19.500');
  await expect(row.getByRole('cell', { name: '39.3%' })).toBeVisible();

  const held = (await standin.tenant(demoTenantId)).products.find((product) => product.id === 'product-cafe');
  expect(held).toMatchObject({ name: renamed, barcode: '770999' });
});

test('an operator given the inventory switch sees no costs and cannot edit or delete', async ({ page, signedIn }) => {
  const fixture = JSON.parse(readFileSync(fixturePath, 'utf8')) as { tenants: { id: string; operatorModules: Record<string, boolean> }[] };
  const demo = fixture.tenants.find((tenant) => tenant.id === demoTenantId)!;
  demo.operatorModules = { ...demo.operatorModules, inventory: true };
  await standin.reset(fixture);

  await signedIn(demoUser);
  const panel = await openCatalogue(page);
  const table = panel.getByRole('table', { name: 'Control de inventario y listas de precios' });
  await expect(table.getByRole('columnheader', { name: 'Exist.' })).toBeVisible();
  await expect(table.getByRole('columnheader', { name: 'Costo' })).toHaveCount(0);
  await expect(table.getByRole('columnheader', { name: 'R/C' })).toHaveCount(0);
  await expect(panel.getByRole('button', { name: /Valor al costo/ })).toHaveCount(0);
  await expect(panel.getByRole('button', { name: /Precio < costo/ })).toHaveCount(0);
  await expect(panel.getByText('Consulta de inventario. Dirección administra los productos y precios.', { exact: false })).toBeVisible();

  const editButtons = table.getByRole('button', { name: /^(Editar|Agregar|Eliminar|No se puede eliminar) / });
  const count = await editButtons.count();
  expect(count).toBeGreaterThan(13 * 5);
  for (let index = 0; index < count; index += 1) await expect(editButtons.nth(index)).toBeDisabled();
  await expect(table.getByRole('button', { name: 'Eliminar Linterna LED' })).toHaveAttribute('title', 'Solo Dirección puede administrar productos.');
});

test('a product without stock is deleted; one with stock cannot be', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const panel = await openCatalogue(page);
  const withStock = panel.getByRole('button', { name: `No se puede eliminar ${cafe} porque tiene existencias` });
  await expect(withStock).toBeDisabled();
  await expect(withStock).toHaveAttribute('title', 'Primero registra la salida de todas las existencias.');

  await panel.getByRole('button', { name: 'Eliminar Linterna LED' }).click();
  const dialog = page.getByRole('dialog', { name: '¿Eliminar producto?' });
  await expect(dialog.getByText('Linterna LED dejará de aparecer en Inventario, Entradas y Facturación. Su historial anterior se conservará.')).toBeVisible();
  await dialog.getByRole('button', { name: 'Sí, eliminar producto' }).click();
  await expect(dialog).toHaveCount(0);
  await expect(panel.getByText('Producto eliminado y registrado en auditoría.')).toBeVisible();
  await expect(panel.getByRole('heading', { level: 2, name: '12 referencias' })).toBeVisible();
  await expect(panel.getByRole('button', { name: 'Editar nombre de Linterna LED' })).toHaveCount(0);
  const held = (await standin.tenant(demoTenantId)).products.map((product) => product.id);
  expect(held).not.toContain('product-linterna');
  expect(held).toContain('product-cafe');
});

test('the download holds only the filtered products in the shown order, in four sheets', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const panel = await openCatalogue(page);
  await panel.getByRole('combobox', { name: 'Grupo', exact: true }).selectOption({ label: 'Despensa' });
  await expect(panel.getByRole('heading', { level: 2, name: '4 referencias' })).toBeVisible();
  const shown = await panel.getByRole('button', { name: /^Editar nombre de / }).allTextContents();

  const folder = mkdtempSync(join(tmpdir(), 'tendral-inventory-'));
  try {
    const [download] = await Promise.all([page.waitForEvent('download'), panel.getByRole('button', { name: 'Exportar a Excel' }).click()]);
    expect(download.suggestedFilename()).toMatch(/^inventario-\d{4}-\d{2}-01-\d{4}-\d{2}-\d{2}\.xlsx$/);
    await expect(panel.getByText('Informe de inventario descargado con existencias actuales y movimientos del periodo.')).toBeVisible();
    const file = join(folder, download.suggestedFilename());
    await download.saveAs(file);
    const read = (part: string) => execFileSync('unzip', ['-p', file, part], { encoding: 'utf8' });
    const sheetNames = [...read('xl/workbook.xml').matchAll(/<sheet name="([^"]+)"/g)].map((match) => match[1]);
    expect(sheetNames).toEqual(['Resumen', 'Inventario actual', 'Entradas periodo', 'Salidas periodo']);
    const current = read('xl/worksheets/sheet2.xml');
    const positions = shown.map((name) => current.indexOf(`>${name.replaceAll('&', '&amp;')}<`));
    expect(positions.every((position) => position > 0)).toBe(true);
    expect([...positions].sort((left, right) => left - right)).toEqual(positions);
    for (const other of ['Camiseta básica', 'Gaseosa 400 ml', 'Linterna LED']) expect(current).not.toContain(other);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} the owner's table shares the panel's width and the search shows its placeholder`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    await signedIn(demoOwner);
    const panel = await openCatalogue(page);
    const table = panel.getByRole('table', { name: 'Control de inventario y listas de precios' });
    expect(await table.locator('xpath=..').evaluate((box) => box.scrollWidth - box.clientWidth)).toBe(0);
    const search = panel.getByLabel('Buscar artículo');
    // Typed in as a value, the placeholder is measured the way the field draws it.
    await search.fill((await search.getAttribute('placeholder')) ?? '');
    expect(await controlTextFits(search)).toBe(true);
  });
}

// A shop's stock at cost runs to billions of pesos: its card shows the whole figure on every screen.
test('a stock value of billions shows whole in its card at every shop screen size', async ({ page, signedIn }) => {
  await standin.reset({ catalogue: { tenantId: demoTenantId, products: 10_000, pricedInEveryList: 0 } });
  await signedIn(demoOwner);
  await page.getByRole('navigation', { name: 'Módulos del punto de venta' }).getByRole('button', { name: 'Inventario', exact: true }).click();
  const card = page.locator('.workspace-panel-inventario:not([hidden])').getByRole('button', { name: /^Valor al costo/ });
  await expect(card.locator('strong')).toHaveText(/^\$\s\d{1,3}(\.\d{3}){3}$/);
  // With the assistant's chat open beside the page, which leaves the page its narrowest.
  await page.getByRole('button', { name: 'Volver a mostrar Tendral AI' }).click();
  await page.getByRole('button', { name: 'Abrir asistente Tendral AI' }).click();
  for (const screen of shopScreens) {
    await page.setViewportSize(screen);
    expect(await card.evaluate((button) => button.scrollWidth - button.clientWidth), `${screen.width}×${screen.height}`).toBeLessThanOrEqual(0);
  }
});

// At the window's minimum each product is a block of labelled values: the heads stay for screen
// readers only, and the row's buttons are still reached from the keyboard.
test('at 1024×700 the products are stacked blocks with their actions at hand', async ({ page, signedIn }) => {
  await page.setViewportSize({ width: 1024, height: 700 });
  await signedIn(demoOwner);
  const panel = await openCatalogue(page);
  const table = panel.getByRole('table', { name: 'Control de inventario y listas de precios' });
  await expect(table.getByRole('columnheader', { name: 'Artículo', exact: true })).toHaveCount(1);
  expect((await table.locator('thead').boundingBox())?.width).toBeLessThanOrEqual(1);
  const name = table.getByRole('button', { name: 'Editar nombre de Linterna LED' });
  // The label each cell shows above its value, drawn by the cell itself.
  const shownLabel = (button: Locator) => button.locator('xpath=ancestor::td[1]').evaluate((cell) => getComputedStyle(cell, '::before').content);
  expect(await shownLabel(name)).toBe('"Artículo"');
  expect(await shownLabel(table.getByRole('button', { name: /^(Editar|Agregar) precio Mayorista de Linterna LED$/ }))).toBe('"Lista: Mayorista · Venta"');

  await name.focus();
  await page.keyboard.press('Shift+Tab');
  await expect(table.getByRole('button', { name: 'Eliminar Linterna LED' })).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page.getByRole('dialog', { name: '¿Eliminar producto?' })).toBeVisible();
});
