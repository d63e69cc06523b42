import { exposeDesktopBridge } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoOwner, demoTenant, demoTenantId, standin } from '../support/standin';
import { heldInventory, MovementPage } from './movementPage';

// An entry recorded in the desktop program without a connection, through the real bridge
// (tendral-ipc): kept in the device's outbox, then applied once by the server after reconnecting.

const bodega = 'location-bodega';
const cafe = { id: 'product-cafe', name: 'Café molido 500 g', barcode: '7701234567890' };

test('an entry made offline is queued on the device and reaches the server exactly once', async ({ page, context, desktop }) => {
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signIn(page, demoOwner.username, demoOwner.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect.poll(async () => 'ok' in (await desktop.call('desktop_offline_status', {}))).toBe(true);

  // Opened once online: the inventory bootstrap lands in the desktop read cache.
  let entry = await MovementPage.open(page, 'entrada');
  await expect(entry.search).toBeEnabled();
  const before = await heldInventory(demoTenantId);

  await context.setOffline(true);
  // Opened again offline: the movement list cannot load, the form still works from the cache.
  await page.getByRole('button', { name: 'Cerrar Entrada de productos' }).click();
  entry = await MovementPage.open(page, 'entrada');
  await expect(entry.panel.getByRole('alert').filter({ hasText: /\S/ }).first()).toBeVisible();
  await expect(entry.panel.getByRole('button', { name: 'Reintentar' })).toBeVisible();
  await entry.scan(cafe.barcode);
  await entry.quantityOf(cafe.name).fill('3');
  await entry.confirm();
  await expect(entry.notice()).toHaveText('Movimiento guardado en este equipo. Se aplicará al inventario central al recuperar conexión.');
  await expect(page.getByRole('dialog')).toHaveCount(0);

  const queued = desktop.outboxRows();
  expect(queued).toHaveLength(1);
  expect(queued[0]).toMatchObject({ kind: 'inventory.movement', aggregate_key: `location:${bodega}:inventory`, state: 'pending' });
  expect(JSON.parse(queued[0]!.payload_json)).toEqual({
    requestId: expect.stringMatching(/^[0-9a-f-]{36}$/),
    effectiveDate: expect.stringMatching(/^\d{4}-\d{2}-\d{2}$/),
    kind: 'entry',
    lines: [{ productId: cafe.id, quantity: 3, unitCostCop: expect.any(Number) }],
    locationId: bodega,
  });
  expect((await heldInventory(demoTenantId)).movements).toHaveLength(before.movements.length);

  // Back online, the first push is applied but its answer is lost; the retry must not apply it again.
  await standin.inject({ path: '/v1/offline/push', method: 'POST', drop: true });
  await context.setOffline(false);
  await expect
    .poll(
      async () => {
        const status = (await desktop.call('desktop_offline_status', {})) as { ok: Record<string, number> };
        return status.ok.pending + status.ok.inFlight + status.ok.retryWait + status.ok.conflicts + status.ok.failed;
      },
      { timeout: 45_000, intervals: [1_000] },
    )
    .toBe(0);
  const after = await heldInventory(demoTenantId);
  expect(after.movements).toHaveLength(before.movements.length + 1);
  expect(after.stockOf(cafe.id, bodega)).toBe(before.stockOf(cafe.id, bodega) + 3);
  expect(desktop.outboxRows().every((row) => row.state === 'accepted')).toBe(true);
});
