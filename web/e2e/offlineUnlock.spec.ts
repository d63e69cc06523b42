import type { Page } from '@playwright/test';
import { SettingsPage } from './settings/settingsPage';
import { exposeDesktopBridge, type DesktopDriver } from './support/desktopDriver';
import { cutRemoteServices, openOffline, unlockOffline } from './support/offlineLaunch';
import { expect, test } from './support/desktopTest';
import { openSignedIn } from './support/signedIn';
import { expectWorkspaceOf, signIn } from './support/signInPage';
import { remittanceSale } from './support/saleRequests';
import { demoOwner, demoTenant, demoTenantId, demoUser, otherTenant, standin } from './support/standin';

// The gate against the real desktop bridge, relayed through tendral-ipc.

async function signInOnlineAndLeave(
  page: Page,
  driver: DesktopDriver,
  user: { username: string; password: string } = demoUser,
  whileOnline: () => Promise<void> = async () => {},
): Promise<void> {
  await exposeDesktopBridge(page, driver);
  await page.goto('/');
  await signIn(page, user.username, user.password);
  await expectWorkspaceOf(page, demoTenant.name);
  // The grant is sent on the next turn; the active offline session it made answers the status.
  await expect.poll(async () => 'ok' in (await driver.call('desktop_offline_status', {}))).toBe(true);
  await whileOnline();
  // Closing the window ends the launch; the grant stays on the device.
  expect(await driver.call('desktop_offline_logout', { revokeGrant: false })).toEqual({ ok: null });
  await page.close();
}

test('an online sign-in leaves a grant that unlocks this device offline with the same password', async ({ context, desktop: driver }) => {
  await signInOnlineAndLeave(await context.newPage(), driver);
  const page = await context.newPage();
  await openOffline(page, driver);
  await expect(page.getByRole('heading', { name: 'Desbloquea este equipo' })).toBeVisible();
  // The card page fits the window: nothing to scroll.
  expect(await page.evaluate(() => document.scrollingElement!.scrollHeight - document.scrollingElement!.clientHeight)).toBe(0);
  await page.getByRole('textbox', { name: 'USUARIO' }).fill(demoUser.username);
  await page.getByLabel('CLAVE').fill(demoUser.password);
  await page.getByRole('button', { name: /Entrar sin conexión/ }).click();
  await expectWorkspaceOf(page, demoTenant.name);
  await expect(page.getByText(demoUser.email, { exact: true })).toBeVisible();
  await expect(page.getByRole('status', { name: /Sincronización: Sin conexión/ })).toBeVisible();
  expect(await driver.call('desktop_offline_status', {})).toMatchObject({ ok: { pending: 0 } });
  // The unlocked session acts for the tenant selected at the online sign-in.
  await expect(page.getByRole('button', { name: 'Abrir Mi cuenta' })).toContainText(demoTenant.name);
  expect(demoTenantId).toBe(demoTenant.id);
});

test('five wrong passwords block the unlock with the store\'s refusal', async ({ context, desktop: driver }) => {
  await signInOnlineAndLeave(await context.newPage(), driver);
  const page = await context.newPage();
  const refusals: string[] = [];
  await exposeDesktopBridge(page, {
    call: async (command: string, args: Record<string, unknown>) => {
      const reply = await driver.call(command, args);
      if (command === 'desktop_offline_resume' && 'err' in reply) refusals.push(reply.err);
      return reply;
    },
  } as DesktopDriver);
  await page.addInitScript(() => Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => false }));
  await cutRemoteServices(page);
  await page.goto('/');

  const attempt = async (password: string) => {
    await page.getByRole('textbox', { name: 'USUARIO' }).fill(demoUser.username);
    await page.getByLabel('CLAVE').fill(password);
    await page.getByRole('button', { name: /Entrar sin conexión/ }).click();
    await expect(page.getByRole('alert')).toHaveText('No pudimos desbloquear este equipo.');
    await expect(page.getByRole('button', { name: /Entrar sin conexión/ })).toBeEnabled();
  };
  for (let count = 0; count < 5; count += 1) await attempt('clave-equivocada');
  await attempt(demoUser.password);
  expect(refusals.slice(0, 5)).toEqual(Array(5).fill('offline unlock secret is invalid'));
  expect(refusals[5]).toBe('offline unlock is temporarily blocked after repeated failed attempts');
});

test('a sign-in that gets no answer with the network up offers the unlock, which the grant of that login opens', async ({ context, desktop: driver }) => {
  await signInOnlineAndLeave(await context.newPage(), driver);
  const page = await context.newPage();
  await exposeDesktopBridge(page, driver);
  await page.goto('/');
  const unreachable = 'No pudimos conectar con el servicio. Revisa tu conexión e inténtalo de nuevo.';

  // A login without a grant on this device: the store's refusal, and back to the sign-in.
  await standin.inject({ path: '/auth/v1/token', method: 'POST', drop: true });
  await signIn(page, demoOwner.email, demoOwner.password);
  await expect(page.getByRole('alert')).toHaveText(unreachable);
  await page.getByRole('button', { name: 'Trabajar sin conexión' }).click();
  await expect(page.getByRole('textbox', { name: 'USUARIO' })).toHaveValue(demoOwner.email);
  await page.getByLabel('CLAVE').fill(demoOwner.password);
  await page.getByRole('button', { name: /Entrar sin conexión/ }).click();
  await expect(page.getByRole('alert')).toHaveText('No pudimos desbloquear este equipo.');
  await page.getByRole('button', { name: 'Volver al inicio de sesión' }).click();

  await standin.inject({ path: '/v1/auth/username-login', method: 'POST', drop: true });
  await signIn(page, demoUser.username, demoUser.password);
  await expect(page.getByRole('alert')).toHaveText(unreachable);
  await page.getByRole('button', { name: 'Trabajar sin conexión' }).click();
  await expect(page.getByRole('heading', { name: 'Desbloquea este equipo' })).toBeVisible();
  await expect(page.getByRole('textbox', { name: 'USUARIO' })).toHaveValue(demoUser.username);
  await page.getByLabel('CLAVE').fill(demoUser.password);
  await page.getByRole('button', { name: /Entrar sin conexión/ }).click();
  await expectWorkspaceOf(page, demoTenant.name);
  // The network is up, but the session works from this device.
  await expect(page.getByRole('status', { name: /Sincronización: Sin conexión/ })).toBeVisible();
});

test('offline, choosing another tenant stays on the unlocked one and says why', async ({ context, desktop: driver }) => {
  await signInOnlineAndLeave(await context.newPage(), driver, demoOwner);
  const page = await context.newPage();
  await openOffline(page, driver);
  await page.getByRole('textbox', { name: 'USUARIO' }).fill(demoOwner.username);
  await page.getByLabel('CLAVE').fill(demoOwner.password);
  await page.getByRole('button', { name: /Entrar sin conexión/ }).click();
  await expectWorkspaceOf(page, demoTenant.name);

  await page.getByLabel('Empresa activa').selectOption({ label: otherTenant.name });
  // The switcher's own alert: a page in the workspace may raise its own while its data is not cached yet.
  await expect(page.getByRole('alert').filter({ hasText: 'empresa desbloqueada' })).toHaveText(
    'Sin conexión solo puedes trabajar en la empresa desbloqueada en este equipo. Conéctate para cambiar de empresa.',
  );
  await expect(page.getByLabel('Empresa activa')).toHaveValue(demoTenant.id);
  await expectWorkspaceOf(page, demoTenant.name);
});

test('offline an operator is offered the tasks of the switches last read online, not the defaults', async ({ context, desktop: driver }) => {
  const owner = await context.newPage();
  await openSignedIn(owner, demoOwner);
  const settings = await SettingsPage.open(owner);
  await settings.waitUntilLoaded();
  const permissions = await settings.permissions();
  await permissions.switch('Pedidos y rutas').uncheck();
  await permissions.saveModules();
  await owner.close();

  const navigation = (page: Page) => page.getByRole('navigation', { name: 'Módulos del punto de venta' });
  const online = await context.newPage();
  await signInOnlineAndLeave(online, driver, demoUser, async () => {
    await expect(navigation(online).getByRole('button', { name: 'Devoluciones' })).toBeVisible();
    await expect(navigation(online).getByRole('button', { name: 'Pedidos y rutas' })).toHaveCount(0);
    // Read again once the grant exists, the switches are kept on the device.
    const kept = () => driver.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:operator-modules-v1` });
    await expect.poll(async () => ((await kept()) as { ok: { orders?: boolean } | null }).ok?.orders).toBe(false);
  });

  const page = await context.newPage();
  await openOffline(page, driver);
  await unlockOffline(page);
  await expect(navigation(page).getByRole('button', { name: 'Devoluciones' })).toBeVisible();
  await expect(navigation(page).getByRole('button', { name: 'Pedidos y rutas' })).toHaveCount(0);
});

test('an online sign-in pushes the sales queued offline once its grant lands, without waiting for the timer', async ({ context, desktop: driver }) => {
  await signInOnlineAndLeave(await context.newPage(), driver);
  const offline = await context.newPage();
  await openOffline(offline, driver);
  await unlockOffline(offline);
  const sale = remittanceSale({ productId: 'product-arroz', quantity: 1, unitPriceCop: 2500 }, { notes: 'vendida sin conexión' });
  const queued = await driver.call('desktop_offline_enqueue', { input: { kind: 'sale.create', aggregateKey: `branch:${sale.branchId}:sales`, baseVersion: 0, payload: sale } });
  expect(queued).toMatchObject({ ok: { kind: 'sale.create' } });
  expect(await driver.call('desktop_offline_logout', { revokeGrant: false })).toEqual({ ok: null });
  await offline.close();

  const page = await context.newPage();
  // The grant lands after the workspace's own first runs, which find no grant and push nothing.
  const lateGrant = {
    call: async (command: string, args: Record<string, unknown>) => {
      if (command === 'desktop_offline_grant') await new Promise((resolve) => setTimeout(resolve, 1500));
      return driver.call(command, args);
    },
  } as DesktopDriver;
  await exposeDesktopBridge(page, lateGrant);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  // The timer's first run comes 15 s after the launch; the hand-over's run well before.
  await expect
    .poll(() => driver.call('desktop_offline_status', {}), { timeout: 8_000 })
    .toMatchObject({ ok: { pending: 0, inFlight: 0, retryWait: 0, conflicts: 0 } });
});
