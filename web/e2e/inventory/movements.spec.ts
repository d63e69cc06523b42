import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { expect, test } from '../support/signedIn';
import { controlTextFits, shopScreens } from '../support/shopScreens';
import { demoOwner, demoTenantId, standin, callStandin } from '../support/standin';
import { heldInventory, MovementPage } from './movementPage';

// Stock entries and exits of Tienda Demo recorded by its owner, against the stand-in.
test.beforeEach(() => standin.reset());

const bodega = 'location-bodega';
const cafe = { id: 'product-cafe', name: 'Café molido 500 g', barcode: '7701234567890' };
const panela = { id: 'product-panela', name: 'Panela 500 g', barcode: '7700000000736' };

async function ownerToken(): Promise<string> {
  const response = await callStandin('/v1/auth/username-login', {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ username: demoOwner.username, password: demoOwner.password }),
  });
  return ((await response.json()) as { accessToken: string }).accessToken;
}

test('an entry of 12 units shows its document with the stock before and after', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const entry = await MovementPage.open(page, 'entrada');
  await entry.scan(panela.barcode);
  await entry.quantityOf(panela.name).fill('12');
  await expect(entry.line(panela.name).locator('[data-column="after"]')).toHaveText('12');
  await entry.confirm('mercancía recibida completa');

  await expect(entry.notice()).toHaveText(/^ENT-\d{4} listo\. Inventario actualizado y trazabilidad al día\.$/);
  const document = page.getByRole('dialog', { name: /^Entrada de productos ENT-\d{4}$/ });
  await expect(document.getByRole('table')).toContainText(panela.name);
  const row = document.getByRole('row', { name: new RegExp(panela.name) });
  // Columns: product, reference, quantity, unit cost, total, before, after.
  await expect(row.getByRole('cell').nth(5)).toHaveText('0');
  await expect(row.getByRole('cell').nth(6)).toHaveText('12');
  await expect(document.getByRole('article', { name: /^Ticket de entrada ENT-/ })).toContainText('Existencias: 0 → 12');
  await document.getByRole('button', { name: 'Cerrar documento' }).click();

  // The form is empty again; the saved entry heads its history.
  await expect(entry.panel.getByText('Todavía no has agregado nada')).toBeVisible();
  await expect(entry.panel.locator('summary')).toContainText(/última ENT-\d{4}/);
  const { movements, stockOf } = await heldInventory(demoTenantId);
  expect(movements.filter((movement) => movement.lines.some((line) => line.productId === panela.id && line.quantity === 12))).toHaveLength(1);
  expect(stockOf(panela.id, bodega)).toBe(12);
});

test('an exit above the stock cannot be submitted, and "Queda" shows the shortfall', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const exit = await MovementPage.open(page, 'salida');
  // Panela has none at the default bodega: its result is disabled and Enter refuses it.
  await exit.search.fill('panela');
  await expect(exit.panel.getByRole('button', { name: `Seleccionar ${panela.name}` })).toBeDisabled();
  await exit.search.press('Enter');
  await expect(exit.notice()).toHaveText('Selecciona el producto correcto y usa “+ Agregar”.');

  await exit.scan(cafe.barcode);
  await exit.quantityOf(cafe.name).fill('41');
  await expect(exit.line(cafe.name).locator('[data-column="after"]')).toHaveText('-1');
  await expect(exit.submitButton()).toBeDisabled();
  await page.keyboard.press('F2');
  await expect(page.getByRole('dialog')).toHaveCount(0);
  await exit.quantityOf(cafe.name).fill('40');
  await expect(exit.line(cafe.name).locator('[data-column="after"]')).toHaveText('0');
  await expect(exit.submitButton()).toBeEnabled();
});

test('an exit another window made impossible shows the refusal, keeps its lines and records nothing', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const exit = await MovementPage.open(page, 'salida');
  await exit.scan(cafe.barcode);
  await exit.quantityOf(cafe.name).fill('40');

  // Meanwhile another window takes one unit out of the same bodega.
  const other = await callStandin('/v1/inventory/movements', {
    method: 'POST',
    headers: { Authorization: `Bearer ${await ownerToken()}`, 'x-tenant-id': demoTenantId, 'Content-Type': 'application/json' },
    body: JSON.stringify({ requestId: crypto.randomUUID(), effectiveDate: '2025-03-01', kind: 'exit', reason: 'merma', locationId: bodega, lines: [{ productId: cafe.id, quantity: 1 }] }),
  });
  expect(other.status).toBe(200);
  const before = await heldInventory(demoTenantId);

  await exit.confirm();
  await expect(exit.notice()).toHaveText('No hay existencias suficientes de Café molido 500 g en Bodega principal.');
  await expect(exit.quantityOf(cafe.name)).toHaveValue('40');
  const after = await heldInventory(demoTenantId);
  expect(after.movements).toHaveLength(before.movements.length);
  expect(after.stockOf(cafe.id, bodega)).toBe(39);
});

test('an entry whose answer was lost and is saved again enters the stock once', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const entry = await MovementPage.open(page, 'entrada');
  await entry.scan(cafe.barcode);
  await entry.quantityOf(cafe.name).fill('3');
  const before = await heldInventory(demoTenantId);

  await standin.inject({ path: '/v1/inventory/movements', method: 'POST', drop: true });
  await entry.confirm();
  await expect(entry.notice()).toHaveAttribute('role', 'alert');
  await expect(entry.quantityOf(cafe.name)).toHaveValue('3');
  await entry.confirm();
  await expect(entry.notice()).toHaveText(/ENT-\d{4} listo\./);

  const after = await heldInventory(demoTenantId);
  expect(after.movements).toHaveLength(before.movements.length + 1);
  expect(after.stockOf(cafe.id, bodega)).toBe(before.stockOf(cafe.id, bodega) + 3);
});

test('the exits report filters by barcode, opens the document and downloads its two sheets', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const exit = await MovementPage.open(page, 'salida');
  await exit.scan(cafe.barcode);
  await exit.quantityOf(cafe.name).fill('2');
  await exit.confirm();
  await expect(exit.notice()).toHaveText(/SAL-\d{4} listo\./);
  await page.getByRole('dialog').getByRole('button', { name: 'Cerrar documento' }).click();

  const report = await MovementPage.open(page, 'reporte-salidas');
  const rows = report.panel.locator('.movement-history button');
  // The heading shows before the history has arrived: counted at once, the list could still be empty.
  await expect.poll(() => rows.count()).toBeGreaterThan(1);
  const loaded = await rows.count();
  await report.panel.getByRole('searchbox', { name: 'Buscar movimiento' }).fill(cafe.barcode);
  await expect(report.panel.getByText(/^\d+ de \d+ movimientos encontrados\.$/)).toBeVisible();
  const found = await rows.count();
  expect(found).toBeGreaterThan(0);
  expect(found).toBeLessThan(loaded);
  await rows.first().click();
  await expect(page.getByRole('dialog', { name: /^Salida de productos SAL-/ })).toContainText(cafe.name);
  await page.getByRole('dialog').getByRole('button', { name: 'Cerrar documento' }).click();

  const folder = mkdtempSync(join(tmpdir(), 'tendral-exits-'));
  try {
    const [download] = await Promise.all([page.waitForEvent('download'), report.panel.getByRole('button', { name: '↓ Descargar Excel' }).click()]);
    expect(download.suggestedFilename()).toBe('reporte-salidas-inicio-hoy.xlsx');
    const file = join(folder, download.suggestedFilename());
    await download.saveAs(file);
    const read = (part: string) => execFileSync('unzip', ['-p', file, part], { encoding: 'utf8' });
    expect(read('xl/workbook.xml')).toMatch(/<sheet name="Resumen"[^>]*\/><sheet name="Detalle"/);
    expect(read('xl/worksheets/sheet1.xml')).toContain('Reporte de salidas');
    const detail = read('xl/worksheets/sheet2.xml');
    expect(detail).toContain(cafe.name);
    expect(detail).toContain(cafe.barcode);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
});

for (const screen of shopScreens) {
  test(`at ${screen.width}×${screen.height} both reports show their search's whole placeholder`, async ({ page, signedIn }) => {
    await page.setViewportSize(screen);
    await signedIn(demoOwner);
    for (const task of ['reporte-entradas', 'reporte-salidas'] as const) {
      const report = await MovementPage.open(page, task);
      const search = report.panel.getByRole('searchbox', { name: 'Buscar movimiento' });
      // Typed in as a value, the placeholder is measured the way the field draws it.
      await search.fill((await search.getAttribute('placeholder')) ?? '');
      expect(await controlTextFits(search), task).toBe(true);
    }
  });
}
