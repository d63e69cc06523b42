import { exposeDesktopBridge } from '../support/desktopDriver';
import { expect, test } from '../support/desktopTest';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { demoTenant, demoTenantId, demoUser } from '../support/standin';
import { unsentOperations } from './deviceOutbox';
import { heldPortfolioPayments, PortfolioPage } from './portfolioPage';

// A payment over all of a customer's invoices recorded in the desktop program without a
// connection, through the real bridge (tendral-ipc): queued once on the device, no receipt, then
// sent once, and the open page catches up by itself.

const syncWait = { timeout: 45_000, intervals: [1_000] };
const queuedText = 'Abono guardado en este equipo. El recibo se habilitará al sincronizar y asignar su consecutivo.';

test('offline the payment is queued once without a receipt; online it reaches the server once and the page reloads', async ({ page, context, desktop }) => {
  await exposeDesktopBridge(page, desktop);
  await page.goto('/');
  await signIn(page, demoUser.username, demoUser.password);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect.poll(async () => 'ok' in (await desktop.call('desktop_offline_status', {}))).toBe(true);
  const portfolio = await PortfolioPage.open(page);
  await expect(portfolio.figure('Por cobrar').value).toHaveText('$ 180.000');

  await context.setOffline(true);
  const dialog = await portfolio.collect('R-000101', 'Lucía Restrepo');
  await dialog.overAllInvoices();
  await dialog.fill({ amount: 100_000, method: 'Transferencia' });
  await dialog.save().click();
  await expect(dialog.root.getByText(queuedText)).toBeVisible();
  // Once queued the dialog cannot queue it again, neither by the button nor by its key.
  await expect(dialog.save()).toBeDisabled();
  await page.keyboard.press('F2');
  await expect(dialog.root.getByText(queuedText)).toBeVisible();
  await expect(portfolio.receipt().root).toHaveCount(0);
  await expect.poll(() => unsentOperations(desktop)).toBe(1);
  const rows = desktop.outboxRows();
  expect(rows).toHaveLength(1);
  expect(rows[0]).toMatchObject({ kind: 'portfolio.payment', state: 'pending' });
  const queued = JSON.parse(rows[0]!.payload_json) as { requestId: string; amountCop: number; customerId: string };
  expect(queued).toMatchObject({ amountCop: 100_000, customerId: 'customer-lucia' });
  expect(queued.requestId).toMatch(/^[0-9a-f-]{36}$/);
  expect(await heldPortfolioPayments(demoTenantId)).toHaveLength(1);

  await page.keyboard.press('Escape');
  await expect(dialog.root).toHaveCount(0);
  await context.setOffline(false);
  await expect.poll(() => unsentOperations(desktop), syncWait).toBe(0);
  const lucia = (await heldPortfolioPayments(demoTenantId)).filter((payment) => payment.customerId === 'customer-lucia');
  expect(lucia).toEqual([expect.objectContaining({ amountCop: 100_000, receiptNumber: 'RC-000002' })]);
  // Nobody reloads by hand: the sync engine's "portfolio" announcement does.
  await expect(portfolio.figure('Por cobrar').value).toHaveText('$ 80.000');
  await expect(portfolio.figure('Abonos recibidos').value).toHaveText('$ 125.000');
});
