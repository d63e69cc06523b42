import { exposeDesktopBridge } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { openOffline, unlockOffline } from '../support/offlineLaunch';
import { SalePage } from '../support/salePage';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser } from '../support/standin';

// Facturación on the real desktop bridge, relayed through tendral-ipc.

test('after an online visit Facturación opens offline from the read cache, and creating a customer needs the network', async ({ context, desktop: driver }) => {
  const online = await context.newPage();
  await exposeDesktopBridge(online, driver);
  await online.goto('/');
  await signIn(online, demoUser.username, demoUser.password);
  await expectWorkspaceOf(online, demoTenant.name);
  await expect(new SalePage(online).gate).toBeVisible();
  // The grant lands after the workspace's first load; the reads made again once it exists are
  // what this device keeps, without a second visit.
  const cached = (name: string) => driver.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:${name}` });
  for (const name of ['commercial-bootstrap-v2', 'inventory-bootstrap-v2']) {
    await expect.poll(async () => ((await cached(name)) as { ok?: unknown }).ok ?? null).not.toBeNull();
  }
  await expect
    .poll(async () => ((await driver.call('desktop_offline_cache_get', { key: `${demoTenantId}:cash-status-v2:branch-centro` })) as { ok?: unknown }).ok ?? null)
    .not.toBeNull();
  expect(await driver.call('desktop_offline_logout', { revokeGrant: false })).toEqual({ ok: null });
  await online.close();

  const page = await context.newPage();
  await openOffline(page, driver);
  await unlockOffline(page);

  // The cached register status still asks for the cash register; the cached catalogue sells.
  const sale = new SalePage(page);
  await expect(sale.gate).toBeVisible();
  await sale.passGate();
  await sale.scan('7701234567890');
  await expect(sale.footer('total')).toHaveText('$ 21.000');

  const dialog = await sale.openCustomerDialog();
  // Filtering the loaded customers works without the server.
  await dialog.getByPlaceholder('Nombre, cédula o NIT').fill('lucía');
  await dialog.getByRole('button', { name: 'Buscar', exact: true }).click();
  await expect(dialog.getByRole('button', { name: /Lucía Restrepo/ })).toHaveCount(1);
  await dialog.getByRole('button', { name: '+ Crear un cliente nuevo' }).click();
  await dialog.getByLabel('Nombre o razón social').fill('Marta Pérez');
  await dialog.getByLabel('Cédula o NIT').fill('43111222');
  await dialog.getByLabel('Dirección').fill('Calle 1 # 2-3');
  await dialog.getByRole('button', { name: 'Guardar cliente' }).click();
  await expect(dialog).toContainText('No pudimos conectar con el servidor. Revisa la conexión.');
  await expect(dialog.getByLabel('Nombre o razón social')).toHaveValue('Marta Pérez');
});
