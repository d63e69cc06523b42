import { exposeDesktopBridge, type DesktopDriver } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { SalePage } from '../support/salePage';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser, standin } from '../support/standin';

// A sale saved in the desktop program without a connection, through the real bridge
// (tendral-ipc): queued once on the device whatever the operator presses, then sent once.

const salesKey = 'branch:branch-centro:sales';
const queuedText = 'Venta guardada en este equipo. Se sincronizará al recuperar conexión; la factura se habilitará cuando el servidor asigne su número.';

async function pendingCount(driver: DesktopDriver): Promise<number> {
  const status = (await driver.call('desktop_offline_status', {})) as { ok: Record<string, number> };
  return status.ok.pending + status.ok.inFlight + status.ok.retryWait + status.ok.conflicts + status.ok.failed;
}

test('a sale queued offline is queued once, empties the cart on closing and reaches the server once', async ({ page, context, desktop }) => {
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect.poll(async () => 'ok' in (await desktop.call('desktop_offline_status', {}))).toBe(true);
  const sale = new SalePage(page);
  await sale.waitUntilReady();
  const cached = (name: string) => desktop.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:${name}` });
  for (const name of ['commercial-bootstrap-v2', 'inventory-bootstrap-v2']) {
    await expect.poll(async () => ((await cached(name)) as { ok?: unknown }).ok ?? null).not.toBeNull();
  }
  await sale.passGate();

  await context.setOffline(true);
  await sale.scan('7701234567890');
  await page.keyboard.press('F2');
  const dialog = sale.validation();
  await expect(dialog).toBeVisible();
  await page.keyboard.press('F2');
  await expect(dialog.getByRole('status')).toHaveText(queuedText);
  await expect(sale.saveButton()).toBeEnabled();
  await expect(sale.documentPreview()).toHaveCount(0);
  // The queued sale is on the device once, however often F2 is pressed again.
  await page.keyboard.press('F2');
  await sale.saveButton().click();
  await expect(dialog.getByRole('status')).toHaveText(queuedText);
  await expect.poll(() => pendingCount(desktop)).toBe(1);
  const rows = desktop.outboxRows();
  expect(rows).toHaveLength(1);
  expect(rows[0]).toMatchObject({ kind: 'sale.create', aggregate_key: salesKey, state: 'pending' });
  const request = JSON.parse(rows[0]!.payload_json) as { requestId: string; lines: unknown[] };
  expect(request.lines).toEqual([{ discountPercent: 0, productId: 'product-cafe', quantity: 1, unitPriceCop: 21_000 }]);
  const projection = (await desktop.call('desktop_offline_projection', { aggregateKey: salesKey, kind: 'sale.create' })) as { ok: { value: unknown } };
  expect(JSON.stringify(projection.ok.value)).toContain(request.requestId);
  expect((await standin.tenant(demoTenantId)).sales).toHaveLength(0);

  // Closing the queued sale starts the next one on an empty cart.
  await page.keyboard.press('Escape');
  await expect(dialog).toHaveCount(0);
  await expect(sale.lines()).toHaveCount(0);
  expect(await pendingCount(desktop)).toBe(1);

  await context.setOffline(false);
  await expect.poll(() => pendingCount(desktop), { timeout: 45_000, intervals: [1_000] }).toBe(0);
  const { sales } = await standin.tenant(demoTenantId);
  expect(sales).toHaveLength(1);
  expect(sales[0]!.requestId).toBe(request.requestId);
  await expect(page.getByRole('status', { name: /^Sincronización: Al día/ })).toBeVisible();
});
