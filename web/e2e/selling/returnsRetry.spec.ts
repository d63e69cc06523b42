import { expect, test } from '../support/signedIn';
import { demoTenantId, demoUser, standin } from '../support/standin';
import { heldReturns, returnRequests, ReturnsPage } from './returnsPage';

// A return is recorded once however the confirmation is closed and reopened: while it saves the
// dialog cannot be closed, and a reopened dialog over the same return sends the same request id.

test.beforeEach(() => standin.reset());

async function camisetasFromRemittance(page: Parameters<typeof ReturnsPage.open>[0]): Promise<ReturnsPage> {
  const returns = await ReturnsPage.open(page);
  await returns.findInvoice('REM-000101');
  await returns.quantityOf('Camiseta básica').fill('2');
  return returns;
}

test('Escape and "×" do nothing while a slow save runs, and the one return is shown', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const returns = await camisetasFromRemittance(page);
  await standin.inject({ path: '/v1/sales-returns', method: 'POST', delayMs: 3_000 });
  await returns.saveWithF2();
  await expect(returns.saveButton()).toHaveText('Guardando…');
  await expect(returns.validation.getByRole('button', { name: 'Cerrar' })).toBeDisabled();
  await page.keyboard.press('Escape');
  await expect(returns.validation).toBeVisible();
  await expect(returns.ticket()).toBeVisible({ timeout: 10_000 });
  await expect(returns.ticketFigure('Total nota crédito')).toHaveText('$ 18.000');
  expect((await heldReturns(demoTenantId)).salesReturns).toHaveLength(1);
});

test('after a dropped answer, Escape, F2 and F2 with the same reason record one return and show its ticket', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  const returns = await camisetasFromRemittance(page);
  const bodies = returnRequests(page);
  await standin.inject({ path: '/v1/sales-returns', method: 'POST', drop: true });
  await returns.saveWithF2();
  await expect(returns.validation.getByRole('alert')).not.toBeEmpty();
  await page.keyboard.press('Escape');
  await expect(returns.validation).toHaveCount(0);

  await returns.saveWithF2();
  await expect(returns.ticket()).toBeVisible();
  await expect(returns.ticket()).toContainText('NC-3');
  const held = await heldReturns(demoTenantId);
  expect(held.salesReturns).toHaveLength(1);
  expect(held.creditNotes.filter((note) => note.customerId === 'customer-marta')).toHaveLength(1);
  expect(bodies).toHaveLength(2);
  expect(bodies[1]).toEqual(bodies[0]);
});
