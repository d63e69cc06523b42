import { exposeDesktopBridge, type DesktopDriver } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser, standin } from '../support/standin';
import { DeliveriesPage, heldDeliveries, orderSaleReady, seededOrders } from './deliveriesPage';

// An order in the batch view on the real desktop bridge (tendral-ipc) once the connection
// drops: the sale is refused before any request, the refusal becomes the order's attention
// entry, and nothing waits in the device's outbox to invoice it twice later.

const offlineRefusal = 'Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.';

async function outboxCount(driver: DesktopDriver): Promise<number> {
  const { ok } = (await driver.call('desktop_offline_status', {})) as { ok: Record<string, number> };
  return ok.pending + ok.inFlight + ok.retryWait + ok.conflicts + ok.failed;
}

test('offline, a batch order gets the refusal as its attention entry and nothing is queued', async ({ page, desktop }) => {
  await standin.reset({ operatorModules: { [demoTenantId]: { orders: true } } });
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  const cached = (name: string) => desktop.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:${name}` });
  for (const name of ['commercial-bootstrap-v2', 'inventory-bootstrap-v2']) {
    await expect.poll(async () => ((await cached(name)) as { ok?: unknown }).ok ?? null).not.toBeNull();
  }

  const deliveries = await DeliveriesPage.open(page);
  const { number, id } = seededOrders.prepared;
  await deliveries.panel.getByRole('checkbox', { name: `Seleccionar ${number} para facturar en lote` }).check();
  await deliveries.panel.getByRole('button', { name: 'Facturar seleccionados (1)' }).click();
  const sale = deliveries.batchSale();
  await orderSaleReady(sale, number);

  await page.context().setOffline(true);
  await sale.validateButton().click();
  await expect(sale.validation()).toBeVisible();
  await sale.saveButton().click();
  await expect(sale.saveError()).toHaveText(offlineRefusal);
  await page.keyboard.press('Escape');
  await expect(sale.validation()).toHaveCount(0);

  await expect(deliveries.panel.getByRole('alert').filter({ hasText: offlineRefusal })).toBeVisible();
  await expect(deliveries.panel.getByRole('navigation', { name: 'Pedidos del lote' }).getByRole('button', { name: `${number} · Requiere atención` })).toBeVisible();
  await expect(deliveries.panel.getByRole('status').filter({ hasText: / facturados? · / })).toHaveText('0 de 1 facturado · 1 requiere atención');
  expect(await outboxCount(desktop)).toBe(0);
  const held = await heldDeliveries(demoTenantId);
  expect([held.orders.find((order) => order.id === id)!.status, held.salesOf(id)]).toEqual(['prepared', []]);
});
