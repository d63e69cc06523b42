import type { Locator } from '@playwright/test';
import { exposeDesktopBridge } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser } from '../support/standin';
import { CashPage } from './cashPage';
import { CustomersRankingPage } from './customersRankingPage';
import { unsentOperations } from './deviceOutbox';
import { heldCash } from './heldCash';
import { heldPortfolioPayments, PortfolioPage } from './portfolioPage';

// A debt collected offline is collected once, on the real desktop bridge (tendral-ipc): Lucía
// Restrepo owes 80,000 + 40,000; once 100,000 is taken in cash without a connection, "Cartera"
// and the customer's figures show the 20,000 still owed, the payment dialog refuses a second
// 100,000, the shift counts the one payment, and back online the server holds that payment
// alone, with no conflict.

const syncWait = { timeout: 45_000, intervals: [1_000] };
const queuedText = 'Abono guardado en este equipo. El recibo se habilitará al sincronizar y asignar su consecutivo.';

/** The amount of a line of "Lo que registró el POS", in the closing's second step. */
function registered(cash: CashPage, label: string): Locator {
  return cash.panel.locator('dl > div').filter({ has: cash.page.locator('dt').getByText(label, { exact: true }) }).locator('dd');
}

test('offline a second payment of the same debt is refused; online the server holds the one taken and the shift counts it', async ({ page, context, desktop }) => {
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect.poll(async () => 'ok' in (await desktop.call('desktop_offline_status', {}))).toBe(true);
  const cached = async (key: string) => ((await desktop.call('desktop_offline_cache_get', { key })) as { ok?: { state?: string } | null }).ok ?? null;

  // Online: Sede Centro opens with its 200,000, and "Cartera" is read once into the device.
  let cash = await CashPage.open(page);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.openShift('Ana Gómez');
  await expect.poll(async () => (await cached(`${demoTenantId}:cash-status-v2:branch-centro`))?.state).toBe('open');
  const portfolio = await PortfolioPage.open(page);
  await expect(portfolio.figure('Por cobrar').value).toHaveText('$ 180.000');
  await expect.poll(() => cached(`${demoTenantId}:portfolio-v2`)).not.toBeNull();

  await context.setOffline(true);
  let dialog = await portfolio.collect('R-000101', 'Lucía Restrepo');
  await dialog.overAllInvoices();
  await dialog.fill({ amount: 100_000, method: 'Efectivo' });
  await dialog.save().click();
  await expect(dialog.root.getByText(queuedText)).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(dialog.root).toHaveCount(0);

  // The oldest invoice is paid off and 20,000 of the other is left.
  await expect(portfolio.figure('Por cobrar').value).toHaveText('$ 80.000');
  await expect(portfolio.row('R-000101')).toHaveCount(0);
  dialog = await portfolio.collect('R-000102', 'Lucía Restrepo');
  await expect(dialog.root.getByText('1020304050 · 1 factura pendiente')).toBeVisible();
  await dialog.overAllInvoices();
  await expect(dialog.root.getByLabel('¿Cuánto recibiste?')).toHaveValue('20000');
  await dialog.fill({ amount: 100_000 });
  await expect(dialog.root.getByText('El abono supera el saldo de las facturas elegidas.')).toBeVisible();
  await expect(dialog.save()).toBeDisabled();
  await page.keyboard.press('Escape');
  expect(desktop.outboxRows().map((row) => row.kind)).toEqual(['portfolio.payment']);
  // The customer's own figure owes the same 20,000.
  const ranking = await CustomersRankingPage.open(page);
  await expect(ranking.row('Lucía Restrepo')).toContainText('$ 20.000');

  cash = await CashPage.open(page);
  await cash.continue();
  await expect(registered(cash, 'Cobros de cartera en efectivo (1)')).toHaveText('$ 100.000');
  await cash.panel.getByRole('button', { name: 'Volver' }).click();

  await context.setOffline(false);
  await expect.poll(() => unsentOperations(desktop), syncWait).toBe(0);
  const lucia = (await heldPortfolioPayments(demoTenantId)).filter((held) => held.customerId === 'customer-lucia');
  expect(lucia).toEqual([expect.objectContaining({ amountCop: 100_000, paymentMethodId: 'pm-efectivo' })]);
  const shift = (await heldCash(demoTenantId)).cashShifts.find((entry) => entry.branchId === 'branch-centro' && entry.status === 'open');
  expect(shift?.collections).toMatchObject({ count: 1, cashCop: 100_000 });
  await PortfolioPage.open(page);
  await expect(portfolio.figure('Por cobrar').value).toHaveText('$ 80.000');
  cash = await CashPage.open(page);
  await cash.continue();
  await expect(registered(cash, 'Cobros de cartera en efectivo (1)')).toHaveText('$ 100.000');
});
