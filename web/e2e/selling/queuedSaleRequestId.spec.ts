import type { Page } from '@playwright/test';
import { exposeDesktopBridge, type DesktopDriver } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { SalePage } from '../support/salePage';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser, standin } from '../support/standin';

// A sale whose first save went online and whose retry was queued offline, through the real
// bridge (tendral-ipc): the queued retry carries the money-request id the online attempt sent,
// so the server holds it once, and a later sale of the same content is a sale of its own.

const arroz = '7700000000031';
const queuedText = 'Venta guardada en este equipo. Se sincronizará al recuperar conexión; la factura se habilitará cuando el servidor asigne su número.';
const unavailable = { path: '/v1/sales', method: 'POST', status: 503, body: { error: { message: 'Servicio no disponible.' } } };

async function outboxCount(driver: DesktopDriver): Promise<number> {
  const { ok } = (await driver.call('desktop_offline_status', {})) as { ok: Record<string, number> };
  return ok.pending + ok.inFlight + ok.retryWait + ok.conflicts + ok.failed;
}

// Signed in online with the offline grant issued and the catalogue kept on the device, so the
// same window can go on selling once the connection drops.
async function openSaleScreenOnline(page: Page, driver: DesktopDriver): Promise<SalePage> {
  await exposeDesktopBridge(page, driver);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  const cached = (name: string) => driver.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:${name}` });
  for (const name of ['commercial-bootstrap-v2', 'inventory-bootstrap-v2']) {
    await expect.poll(async () => ((await cached(name)) as { ok?: unknown }).ok ?? null).not.toBeNull();
  }
  const sale = new SalePage(page);
  await sale.waitUntilReady();
  await sale.passGate();
  return sale;
}

async function saveExpectingError(sale: SalePage, text: string): Promise<void> {
  await sale.page.keyboard.press('F2');
  await expect(sale.saveError()).toHaveText(text);
}

async function queueOffline(sale: SalePage, driver: DesktopDriver): Promise<void> {
  await sale.page.context().setOffline(true);
  await sale.page.keyboard.press('F2');
  await expect(sale.queuedNotice()).toHaveText(queuedText);
  expect(await outboxCount(driver)).toBe(1);
}

async function syncOnline(sale: SalePage, driver: DesktopDriver): Promise<void> {
  await sale.page.context().setOffline(false);
  await expect.poll(() => outboxCount(driver), { timeout: 45_000, intervals: [500] }).toBe(0);
}

test('a retry queued after an online attempt applied under an earlier dialog’s id is held once', async ({ page, desktop }) => {
  const sale = await openSaleScreenOnline(page, desktop);
  await sale.scan(arroz);

  // Dialog A: refused, nothing applied; its id stays kept for this content.
  await standin.inject(unavailable);
  await page.keyboard.press('F2');
  await expect(sale.validation()).toBeVisible();
  await saveExpectingError(sale, 'Servicio no disponible.');
  await page.keyboard.press('Escape');
  await expect(sale.validation()).toHaveCount(0);

  // Dialog B, same content: applied under A's id, its answer lost; the retry is queued offline.
  await standin.inject({ path: '/v1/sales', method: 'POST', drop: true });
  await page.keyboard.press('F2');
  await expect(sale.validation()).toBeVisible();
  await saveExpectingError(sale, 'No pudimos conectar con el servidor. Revisa la conexión.');
  const [applied] = (await standin.tenant(demoTenantId)).sales;
  expect(applied).toBeDefined();
  await queueOffline(sale, desktop);

  await syncOnline(sale, desktop);
  const { sales } = await standin.tenant(demoTenantId);
  expect(sales.map((held) => held.requestId)).toEqual([applied!.requestId]);
});

async function arrozStock(): Promise<number> {
  const { products } = await standin.tenant(demoTenantId);
  return products.find((product) => product.barcode === arroz)!.stock;
}

test('a sale queued after a refused online attempt does not answer the next sale of the same content', async ({ page, desktop }) => {
  const stockBefore = await arrozStock();
  const sale = await openSaleScreenOnline(page, desktop);
  await sale.scan(arroz);
  await standin.inject(unavailable);
  await page.keyboard.press('F2');
  await expect(sale.validation()).toBeVisible();
  await saveExpectingError(sale, 'Servicio no disponible.');
  await queueOffline(sale, desktop);
  await syncOnline(sale, desktop);
  expect((await standin.tenant(demoTenantId)).sales.map((held) => held.number)).toEqual(['REM-1']);

  await page.keyboard.press('Escape');
  await expect(sale.lines()).toHaveCount(0);
  await sale.scan(arroz);
  await page.keyboard.press('F2');
  await expect(sale.validation()).toBeVisible();
  await page.keyboard.press('F2');
  await expect(sale.documentPreview()).toBeVisible();
  await expect(sale.message).toHaveText('¡Venta REM-2 guardada! Gran trabajo: una venta más que impulsa el negocio.');
  const { sales } = await standin.tenant(demoTenantId);
  expect(sales.map((held) => held.number)).toEqual(['REM-1', 'REM-2']);
  expect(new Set(sales.map((held) => held.requestId)).size).toBe(2);
  expect(await arrozStock()).toBe(stockBefore - 2);
});
