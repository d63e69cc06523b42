import type { Page } from '@playwright/test';
import { exposeDesktopBridge, type DesktopDriver } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { SalePage } from '../support/salePage';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser, standin } from '../support/standin';
import { CashPage } from './cashPage';
import { unsentOperations } from './deviceOutbox';

// The cash register on the real desktop bridge (tendral-ipc): opened and closed without a
// connection, and closed online while the device still holds a sale of the shift.

const syncWait = { timeout: 45_000, intervals: [1_000] };

// The shifts of the branch these tests use; another branch of the fixture is seeded open.
async function centroShifts() {
  return (await standin.tenant(demoTenantId)).cashShifts.filter((shift) => shift.branchId === 'branch-centro');
}

// Signed in online with what an offline visit needs already cached: the bootstraps, the
// register's status and the cash page's own module.
async function signedInWithCache(page: Page, driver: DesktopDriver): Promise<CashPage> {
  await exposeDesktopBridge(page, driver);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect.poll(async () => 'ok' in (await driver.call('desktop_offline_status', {}))).toBe(true);
  const cached = async (key: string) => ((await driver.call('desktop_offline_cache_get', { key })) as { ok?: unknown }).ok ?? null;
  for (const name of ['commercial-bootstrap-v2', 'inventory-bootstrap-v2']) {
    await expect.poll(() => cached(`${demoTenantId}:${demoUser.id}:${name}`)).not.toBeNull();
  }
  const cash = await CashPage.open(page);
  await expect.poll(() => cached(`${demoTenantId}:cash-status-v2:branch-centro`)).not.toBeNull();
  return cash;
}

/** One café (21,000) sold in cash from the sale screen; offline it is queued on the device. */
async function sellCoffee(page: Page): Promise<void> {
  await page.getByRole('tab', { name: /Facturación/ }).first().click();
  const sale = new SalePage(page);
  await sale.waitUntilReady();
  if (await sale.gate.isVisible()) await sale.passGate();
  await sale.scan('7701234567890');
  await expect(sale.footer('total')).toHaveText('$ 21.000');
  await page.keyboard.press('F2');
  await expect(sale.validation()).toBeVisible();
  await page.keyboard.press('F2');
  await expect(sale.validation().getByRole('status')).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(sale.validation()).toHaveCount(0);
}

/** Counts 221,000 (the 200,000 base plus the café) and walks to the closing's last step. */
async function countToLastStep(cash: CashPage): Promise<void> {
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.countTotal('billetes', '$20 mil', 20_000);
  await cash.countTotal('billetes', '$1 mil', 1_000);
  await cash.continue();
  await expect(cash.registeredLine('Ventas en efectivo (1)')).toBeVisible();
  await cash.continue();
  await expect(cash.panel.locator('[data-matched="true"]')).toContainText('¡Todo cuadra!');
}

test('offline the register opens, sells and closes; online the server closes the same shift counting the sale', async ({ page, context, desktop }) => {
  let cash = await signedInWithCache(page, desktop);
  await expect(cash.badge()).toHaveText(/Caja sin abrir/);

  await context.setOffline(true);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.openShift('Ana Gómez');
  await expect(page.locator('.workspace-panel-facturacion:not([hidden])')).toBeVisible();
  cash = await CashPage.open(page);
  await expect(cash.badge()).toHaveText(/Caja abierta/);
  // The new shift starts from nothing, not from the figures of the last one.
  await cash.continue();
  await expect(cash.registeredLine('Ventas en efectivo (0)')).toBeVisible();
  await cash.panel.getByRole('button', { name: 'Volver' }).click();
  // The journal lives only on the hosted service: offline its read and its save fail, and say so.
  const journal = await cash.journal();
  // The hosted client retries a failed read three times (1 s, 2 s, 4 s) before giving up.
  await expect(journal.getByText('No pudimos cargar las anotaciones. Puedes seguir facturando; reintenta antes de revisar el cierre.')).toBeVisible({
    timeout: 15_000,
  });
  await journal.getByLabel('Concepto').fill('Pago de transporte');
  await journal.getByLabel('Valor en efectivo').fill('5000');
  await journal.getByRole('button', { name: 'Guardar sin cerrar caja' }).click();
  await expect(journal.getByText(/^No se confirmó el guardado\./)).toBeVisible();

  await sellCoffee(page);
  cash = await CashPage.open(page);
  await countToLastStep(cash);
  await cash.confirmClose('Sede Centro');
  await expect(cash.heading('¡Caja cerrada y día bajo control!')).toBeVisible();
  await expect(cash.badge()).toHaveText(/Caja cerrada/);
  // The closed summary shows this closing's count and result, not the opening's.
  await expect(cash.tile('Efectivo contado')).toHaveText('$ 221.000');
  await expect(cash.tile('Efectivo esperado')).toHaveText('$ 221.000');
  await expect(cash.tile('Diferencia')).toHaveText('$ 0');
  expect(await centroShifts()).toHaveLength(0);

  await context.setOffline(false);
  await expect.poll(() => unsentOperations(desktop), syncWait).toBe(0);
  const held = await standin.tenant(demoTenantId);
  // Each operation reached the server once: the opening, the sale and the closing.
  expect(held.operations).toHaveLength(3);
  expect(new Set(held.operations.map((operation) => operation.operationId)).size).toBe(3);
  expect(held.sales).toHaveLength(1);
  const shifts = await centroShifts();
  expect(shifts).toHaveLength(1);
  expect(shifts[0]).toMatchObject({
    status: 'closed',
    openingCountedCop: 200_000,
    countedCashCop: 221_000,
    expectedCashCop: 221_000,
    closingDifferenceCop: 0,
    sales: { documentCount: 1, cashSalesCop: 21_000 },
  });
});

test('an online close right after reconnecting waits for the queued sale to be pushed first', async ({ page, context, desktop }) => {
  let cash = await signedInWithCache(page, desktop);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.openShift('Ana Gómez');
  await expect.poll(async () => (await centroShifts()).length).toBe(1);

  await context.setOffline(true);
  await sellCoffee(page);
  await expect.poll(() => unsentOperations(desktop)).toBe(1);
  cash = await CashPage.open(page);
  await countToLastStep(cash);

  await standin.inject({ path: '/v1/offline/push', method: 'POST', delayMs: 3_000 });
  await context.setOffline(false);
  await cash.confirmClose('Sede Centro');
  await expect(cash.heading('¡Caja cerrada y día bajo control!')).toBeVisible({ timeout: 30_000 });

  const requests = (await standin.requests()) as { method: string; path: string; at: string }[];
  const push = requests.findIndex((request) => request.method === 'POST' && request.path === '/v1/offline/push');
  const close = requests.findIndex((request) => request.method === 'POST' && request.path === '/v1/cash-register/close');
  expect(push).toBeGreaterThanOrEqual(0);
  expect(close).toBeGreaterThan(push);
  // The close left only once the delayed push had been answered.
  expect(Date.parse(requests[close]!.at) - Date.parse(requests[push]!.at)).toBeGreaterThanOrEqual(3_000);
  expect((await centroShifts()).at(-1)).toMatchObject({ status: 'closed', countedCashCop: 221_000, closingDifferenceCop: 0, sales: { cashSalesCop: 21_000 } });
  expect(await unsentOperations(desktop)).toBe(0);
});
