import { exposeDesktopBridge } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { openOffline, unlockOffline } from '../support/offlineLaunch';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser, standin } from '../support/standin';
import { ReturnsPage } from './returnsPage';

// Devoluciones on the real desktop bridge, relayed through tendral-ipc: without a connection the
// page opens from the read cache, but finding an invoice and saving need the server, and a return
// is never queued on the device.

const networkMessage = 'No pudimos conectar con el servidor. Revisa la conexión.';

test('offline the page opens from the read cache; finding and saving show the network message and queue nothing', async ({ context, desktop: driver }) => {
  const online = await context.newPage();
  await exposeDesktopBridge(online, driver);
  await online.goto('/');
  await signIn(online, demoUser.username, demoUser.password);
  await expectWorkspaceOf(online, demoTenant.name);
  await ReturnsPage.open(online);
  const cached = (name: string) => driver.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:${name}` });
  for (const name of ['commercial-bootstrap-v2', 'inventory-bootstrap-v2']) {
    await expect.poll(async () => ((await cached(name)) as { ok?: unknown }).ok ?? null).not.toBeNull();
  }
  expect(await driver.call('desktop_offline_logout', { revokeGrant: false })).toEqual({ ok: null });
  await online.close();

  const page = await context.newPage();
  await openOffline(page, driver);
  await unlockOffline(page);

  const returns = await ReturnsPage.open(page);
  await returns.findInvoice('FE-000045');
  await expect(returns.message).toHaveText(networkMessage);
  await returns.panel.getByRole('button', { name: '← Cambiar camino' }).click();

  // The cached catalogue and customers serve the manual path.
  await returns.takeManualPath();
  await expect(returns.panel.getByRole('button', { name: /^Cliente: Consumidor final/ })).toBeVisible();
  await returns.search.fill('arroz');
  await returns.search.press('Enter');
  await returns.panel.getByRole('button', { name: '+ Agregar' }).click();
  await expect(returns.summaryTotal()).toHaveText('$ 2.500');
  await returns.saveWithF2();
  await expect(returns.validation.getByRole('alert')).toHaveText(networkMessage);
  await expect(returns.saveButton()).toBeEnabled();

  const status = (await driver.call('desktop_offline_status', {})) as { ok: Record<string, number> };
  expect(status.ok.pending + status.ok.inFlight + status.ok.retryWait + status.ok.conflicts + status.ok.failed).toBe(0);
  expect((await standin.requests()).filter((request) => request.path === '/v1/sales-returns')).toEqual([]);
});
