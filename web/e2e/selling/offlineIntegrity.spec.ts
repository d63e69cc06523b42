import type { Page, Request } from '@playwright/test';
import { exposeDesktopBridge, type DesktopDriver } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { SalePage } from '../support/salePage';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser, standin, standinOrigin } from '../support/standin';

// A long run of sales by keyboard through the real desktop bridge, online with
// lost answers, offline through a kill -9 of the program, then drained through
// a bad connection and another kill: every sale must end on the server once.
// The counts below are what CI runs; the environment variables make a longer
// run with the faults at the same rates.

function countFrom(name: string, fallback: number): number {
  const text = process.env[name];
  if (text === undefined || text === '') return fallback;
  const count = Number(text);
  if (!Number.isInteger(count) || count < 1) throw new Error(`${name} must be a whole number from 1, not ${text}`);
  return count;
}

const onlineSales = countFrom('INTEGRITY_ONLINE_SALES', 20);
// More sales after the kill than two claims of the outbox hold, so the drain
// must go on past its first batches.
const offlineSalesBeforeCrash = countFrom('INTEGRITY_OFFLINE_SALES_BEFORE_CRASH', 50);
const offlineSalesAfterCrash = countFrom('INTEGRITY_OFFLINE_SALES_AFTER_CRASH', 250);
// Every third answer of an online sale is lost after the sale was applied, and
// after every third such loss the connection drops before the retry.
const dropEvery = 3;
const offlineAfterDropEvery = 3;
const totalSales = onlineSales + offlineSalesBeforeCrash + offlineSalesAfterCrash;

const arroz = { id: 'product-arroz', name: 'Arroz 500 g', barcode: '7700000000031' };
const bodega = 'location-bodega';
const pushPath = '/v1/offline/push';
const queuedText = 'Venta guardada en este equipo. Se sincronizará al recuperar conexión; la factura se habilitará cuando el servidor asigne su número.';

// Padded to the widest number of the run, so that the observations sort in sale order.
const observationOf = (sale: number) => `caos-${String(sale).padStart(String(totalSales).length, '0')}`;

type OutboxStatus = Record<'pending' | 'inFlight' | 'retryWait' | 'conflicts' | 'failed', number>;

async function outboxStatus(driver: DesktopDriver): Promise<OutboxStatus> {
  const reply = await driver.call('desktop_offline_status', {});
  if (!('ok' in reply)) throw new Error(`desktop_offline_status failed: ${reply.err}`);
  return reply.ok as OutboxStatus;
}

const heldOnDevice = (status: OutboxStatus) => status.pending + status.inFlight + status.retryWait + status.conflicts + status.failed;

/**
 * A new start of the window: the launch's session storage is gone, the browser storage stays.
 * The app's own files are still served, as the program serves them; offline, the remote
 * services are out of reach and the window reports itself offline from its first script.
 */
async function newLaunch(page: Page, { offline }: { offline: boolean }): Promise<void> {
  await page.goto('about:blank');
  await page.context().setOffline(false);
  await page.unroute(`${standinOrigin}/**`);
  const scripts = [await page.addInitScript(() => sessionStorage.clear())];
  if (offline) {
    scripts.push(await page.addInitScript(() => Object.defineProperty(Navigator.prototype, 'onLine', { configurable: true, get: () => false })));
    await page.route(`${standinOrigin}/**`, (route) => route.abort('internetdisconnected'));
  }
  await page.goto('/');
  for (const script of scripts) await script.dispose();
}

async function signInOnline(page: Page, driver: DesktopDriver): Promise<void> {
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  // The grant of this sign-in opens the device's offline session.
  await expect.poll(async () => 'ok' in (await driver.call('desktop_offline_status', {}))).toBe(true);
}

async function unlockOffline(page: Page): Promise<void> {
  await expect(page.getByRole('heading', { name: 'Desbloquea este equipo' })).toBeVisible();
  await page.getByRole('textbox', { name: 'USUARIO' }).fill(demoUser.username);
  await page.getByLabel('CLAVE').fill(demoUser.password);
  await page.keyboard.press('Enter');
  await expectWorkspaceOf(page, demoTenant.name);
}

/** Scan, F2, the observation, F2: the dialog is left open on its outcome. */
async function saveSale(sale: SalePage, observation: string): Promise<void> {
  await sale.scan(arroz.barcode);
  await expect(sale.line(arroz.name)).toBeVisible();
  await sale.page.keyboard.press('F2');
  await expect(sale.validation()).toBeVisible();
  await sale.observations().fill(observation);
  await sale.page.keyboard.press('F2');
}

/** The number the document of the saved sale shows. */
async function shownNumber(sale: SalePage): Promise<string> {
  await expect(sale.documentPreview()).toContainText(/REM-\d+/);
  const number = /REM-\d+/.exec(await sale.documentPreview().innerText())![0];
  await expect(sale.message).toHaveText(`¡Venta ${number} guardada! Gran trabajo: una venta más que impulsa el negocio.`);
  return number;
}

/** Escape, and the cart cleared when the line stayed. */
async function closeSale(sale: SalePage): Promise<void> {
  await sale.page.keyboard.press('Escape');
  await expect(sale.validation()).toHaveCount(0);
  await expect(sale.documentPreview()).toHaveCount(0);
  if ((await sale.line(arroz.name).count()) > 0) await sale.removeLine(arroz.name);
}

async function sellOffline(sale: SalePage, observation: string): Promise<void> {
  await saveSale(sale, observation);
  await expect(sale.queuedNotice()).toHaveText(queuedText);
  await closeSale(sale);
}

const seconds = (from: number, to: number) => (to - from) / 1000;

test(`${totalSales} sales through lost answers, server errors, delays and kill -9 of the desktop bridge each land on the server exactly once`, async ({ page, context, desktop }) => {
  const pushes: string[][] = [];
  page.on('request', (request: Request) => {
    if (request.method() === 'POST' && new URL(request.url()).pathname === pushPath) {
      const body = request.postDataJSON() as { operations: { id: string }[] };
      pushes.push(body.operations.map((operation) => operation.id));
    }
  });
  const stockBefore = (await standin.tenant(demoTenantId)).products.find((product) => product.id === arroz.id)!.locationStock[bodega]!;
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signInOnline(page, desktop);
  const sale = new SalePage(page);
  await sale.waitUntilReady();
  // Selling offline needs the catalogue this sign-in cached on the device.
  const cached = (name: string) => desktop.call('desktop_offline_cache_get', { key: `${demoTenantId}:${demoUser.id}:${name}` });
  for (const name of ['commercial-bootstrap-v2', 'inventory-bootstrap-v2']) {
    await expect.poll(async () => ((await cached(name)) as { ok?: unknown }).ok ?? null).not.toBeNull();
  }
  await sale.passGate();

  // Online, with every third answer lost after the sale was applied.
  const shownNumbers = new Map<string, string>();
  const onlineStart = Date.now();
  let drops = 0;
  for (let number = 1; number <= onlineSales; number += 1) {
    const observation = observationOf(number);
    const dropped = number % dropEvery === 0;
    if (dropped) {
      drops += 1;
      await standin.inject({ path: '/v1/sales', method: 'POST', drop: true });
    }
    await saveSale(sale, observation);
    if (dropped) {
      await expect(sale.saveError()).toBeVisible();
      if (drops % offlineAfterDropEvery === 0) {
        await context.setOffline(true);
        await page.keyboard.press('F2');
        await expect(sale.queuedNotice()).toHaveText(queuedText);
        await closeSale(sale);
        await context.setOffline(false);
        continue;
      }
      await page.keyboard.press('F2');
    }
    shownNumbers.set(observation, await shownNumber(sale));
    await closeSale(sale);
  }
  const onlineEnd = Date.now();
  // The retries queued offline went out as soon as the connection came back.
  await expect.poll(async () => heldOnDevice(await outboxStatus(desktop)), { timeout: 45_000, intervals: [500] }).toBe(0);
  const afterOnline = (await standin.tenant(demoTenantId)).sales;
  expect(afterOnline.map((held) => held.notes).sort()).toEqual(Array.from({ length: onlineSales }, (_, index) => observationOf(index + 1)));
  for (const [observation, number] of shownNumbers) expect(afterOnline.find((held) => held.notes === observation)!.number).toBe(number);

  // Offline, up to a kill -9 of the program while a sale is on its way into the outbox.
  await context.setOffline(true);
  const offlineStart = Date.now();
  const firstOffline = onlineSales + 1;
  const crashSale = onlineSales + offlineSalesBeforeCrash;
  for (let number = firstOffline; number < crashSale; number += 1) await sellOffline(sale, observationOf(number));
  const beforeCrash = heldOnDevice(await outboxStatus(desktop));
  const enqueueWritten = desktop.written('desktop_offline_enqueue');
  await saveSale(sale, observationOf(crashSale));
  await enqueueWritten;
  await desktop.kill();
  const crashAt = Date.now();
  await desktop.restart();
  await newLaunch(page, { offline: true });
  await unlockOffline(page);
  await sale.waitUntilReady();
  await sale.passGate();
  const crashSaleStored = heldOnDevice(await outboxStatus(desktop)) === beforeCrash + 1;
  if (!crashSaleStored) await sellOffline(sale, observationOf(crashSale));
  const recoveredAt = Date.now();

  // Offline again, in the session unlocked on this device.
  for (let number = crashSale + 1; number <= totalSales; number += 1) await sellOffline(sale, observationOf(number));
  const offlineEnd = Date.now();
  expect(heldOnDevice(await outboxStatus(desktop))).toBe(offlineSalesBeforeCrash + offlineSalesAfterCrash);

  // The drain: the sync engine's own triggers, through a bad connection and another kill -9.
  for (const fault of [{ drop: true }, { status: 503, body: { error: { message: 'Servicio no disponible' } } }, { delayMs: 3_000 }, { drop: true }]) {
    await standin.inject({ path: pushPath, method: 'POST', ...fault });
  }
  const pushesBeforeDrain = pushes.length;
  await newLaunch(page, { offline: false });
  const drainStart = Date.now();
  await signInOnline(page, desktop);
  // The third push is held by the server for three seconds: the program dies meanwhile.
  await expect.poll(() => pushes.length - pushesBeforeDrain, { timeout: 120_000, intervals: [100] }).toBeGreaterThanOrEqual(3);
  await desktop.kill();
  await desktop.restart();
  await newLaunch(page, { offline: false });
  await signInOnline(page, desktop);
  await expect
    .poll(async () => outboxStatus(desktop), { timeout: 300_000, intervals: [1_000] })
    .toEqual(expect.objectContaining({ pending: 0, inFlight: 0, retryWait: 0, conflicts: 0, failed: 0 }));
  const drainEnd = Date.now();

  const { sales, products } = await standin.tenant(demoTenantId);
  const observations = sales.map((held) => held.notes).sort();
  expect(observations).toEqual(Array.from({ length: totalSales }, (_, index) => observationOf(index + 1)));
  expect(new Set(sales.map((held) => held.requestId)).size).toBe(totalSales);
  expect(products.find((product) => product.id === arroz.id)!.locationStock[bodega]).toBe(stockBefore - totalSales);
  await expect(page.getByRole('status', { name: 'Sincronización: Al día. Todo guardado' })).toBeVisible();

  const sent = new Set<string>();
  let retriedPushes = 0;
  for (const operations of pushes) {
    if (operations.some((id) => sent.has(id))) retriedPushes += 1;
    for (const id of operations) sent.add(id);
  }
  const offlineSeconds = seconds(offlineStart, crashAt) + seconds(recoveredAt, offlineEnd);
  console.log(
    [
      `offline integrity run: ${totalSales} sales (${onlineSales} online, ${offlineSalesBeforeCrash + offlineSalesAfterCrash} offline)`,
      `  seconds per sale online: ${(seconds(onlineStart, onlineEnd) / onlineSales).toFixed(2)}`,
      `  seconds per sale offline: ${(offlineSeconds / (offlineSalesBeforeCrash + offlineSalesAfterCrash)).toFixed(2)}`,
      `  sale at the crash ${crashSaleStored ? 'was stored' : 'was not stored and was made again'}; recovery took ${seconds(crashAt, recoveredAt).toFixed(1)} s`,
      `  pushes sent: ${pushes.length}, of them retried: ${retriedPushes}`,
      `  sign-in to an empty outbox: ${seconds(drainStart, drainEnd).toFixed(1)} s`,
    ].join('\n'),
  );
});
