import type { Page } from '@playwright/test';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { CashPage } from './cashPage';
import { heldCash } from './heldCash';

// The closing flow's rules on "Sede Centro" (200,000 expected at the opening): when F2 may close,
// what a refused or half-lost write leaves on the page, and the pending shift of an earlier day.
test.beforeEach(() => standin.reset());

/** Opens Sede Centro's shift with its 200,000 and comes back to the register, at step 1 of the closing. */
async function openShift(page: Page, signedIn: (user: typeof demoOwner) => Promise<void>): Promise<CashPage> {
  await signedIn(demoOwner);
  const cash = await CashPage.open(page);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.openShift('Ana Gómez');
  await expect(page.locator('.workspace-panel-facturacion:not([hidden])')).toBeVisible();
  await CashPage.open(page);
  await expect(cash.heading('Cuenta el efectivo real')).toBeVisible();
  return cash;
}

function requestBodies(page: Page, method: string, path: string): unknown[] {
  const bodies: unknown[] = [];
  page.on('request', (request) => {
    if (request.method() === method && request.url().endsWith(path)) bodies.push(request.postDataJSON());
  });
  return bodies;
}

test('F2 does nothing in steps 1 and 2, nor in step 3 until the difference is explained', async ({ page, signedIn }) => {
  const cash = await openShift(page, signedIn);
  const confirmation = page.getByRole('dialog', { name: 'Cerrar caja de Sede Centro' });
  await page.keyboard.press('F2');
  await expect(cash.heading('Cuenta el efectivo real')).toBeVisible();
  await expect(confirmation).toHaveCount(0);
  await cash.continue();
  await expect(cash.heading('Revisa los movimientos')).toBeVisible();
  await page.keyboard.press('F2');
  await expect(confirmation).toHaveCount(0);
  await cash.continue();

  // Nothing counted against 200,000 expected.
  const difference = cash.panel.locator('[data-matched="false"]');
  await expect(difference).toContainText('Falta efectivo');
  await expect(difference).toContainText('−$ 200.000');
  const close = cash.panel.getByRole('button', { name: 'Cerrar caja · F2' });
  await expect(close).toBeDisabled();
  await page.keyboard.press('F2');
  await expect(confirmation).toHaveCount(0);
  const justification = cash.panel.getByLabel('Explica la diferencia *');
  await justification.fill('Caj');
  await expect(close).toBeDisabled();
  await justification.fill('Caja');
  await expect(close).toBeEnabled();
  await page.keyboard.press('F2');
  await expect(confirmation).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(confirmation).toHaveCount(0);
  await expect(justification).toHaveValue('Caja');
});

test('a refused close shows its message and keeps the form, and the base goes in whole pesos', async ({ page, signedIn }) => {
  const cash = await openShift(page, signedIn);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.continue();
  await cash.continue();
  const base = cash.panel.getByLabel('Base que entregas al siguiente turno');
  await base.fill('40000.6');
  await cash.panel.getByRole('radio', { name: 'Depósito bancario' }).check();
  const closes = requestBodies(page, 'POST', '/v1/cash-register/close');
  const refusal = 'El cierre de esta sede está bloqueado por Dirección.';
  await standin.inject({ path: '/v1/cash-register/close', method: 'POST', status: 409, body: { error: { message: refusal } } });
  await cash.panel.getByRole('button', { name: 'Cerrar caja · F2' }).click();
  const dialog = page.getByRole('dialog', { name: 'Cerrar caja de Sede Centro' });
  await dialog.getByRole('button', { name: 'Sí, cerrar caja' }).click();

  await expect(dialog).toHaveCount(0);
  await expect(cash.panel.getByRole('alert').filter({ hasText: refusal })).toBeVisible();
  await expect(cash.heading('Confirma el resultado')).toBeVisible();
  await expect(base).toHaveValue('40000.6');
  await expect(cash.panel.getByRole('radio', { name: 'Depósito bancario' })).toBeChecked();
  expect(closes).toEqual([expect.objectContaining({ baseForNextDayCop: 40_001, bankDepositEnabled: true })]);

  // The same form closes once the server accepts it.
  await cash.panel.getByRole('button', { name: 'Cerrar caja · F2' }).click();
  await dialog.getByRole('button', { name: 'Sí, cerrar caja' }).click();
  await expect(cash.heading('¡Caja cerrada y día bajo control!')).toBeVisible();
  await expect(cash.tile('Retiro para banco')).toContainText('$ 159.999');
  const closed = (await heldCash(demoTenantId)).cashShifts.filter((shift) => shift.branchId === 'branch-centro');
  expect(closed).toEqual([expect.objectContaining({ status: 'closed', baseForNextDayCop: 40_001, bankDepositCop: 159_999 })]);
});

test('an opening whose answer is lost shows the register open instead of inviting a second opening', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const cash = await CashPage.open(page);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  const openings = requestBodies(page, 'POST', '/v1/cash-register/open');
  await standin.inject({ path: '/v1/cash-register/open', method: 'POST', drop: true });
  await cash.openShift('Ana Gómez');

  await expect(cash.badge()).toHaveText('Caja abierta');
  await expect(cash.heading('Cuenta el efectivo real')).toBeVisible();
  await expect(cash.panel.getByText('Ana Gómez · Sede Centro · Turno 1 · 0 ventas')).toBeVisible();
  expect(openings).toHaveLength(1);
  const held = (await heldCash(demoTenantId)).cashShifts.filter((shift) => shift.branchId === 'branch-centro');
  expect(held).toEqual([expect.objectContaining({ status: 'open', openingCountedCop: 200_000 })]);
});

test('a closing whose answer is lost shows the closed shift instead of the count', async ({ page, signedIn }) => {
  const cash = await openShift(page, signedIn);
  await cash.countTotal('billetes', '$50 mil', 200_000);
  await cash.continue();
  await cash.continue();
  await standin.inject({ path: '/v1/cash-register/close', method: 'POST', drop: true });
  await cash.panel.getByRole('button', { name: 'Cerrar caja · F2' }).click();
  await page.getByRole('dialog', { name: 'Cerrar caja de Sede Centro' }).getByRole('button', { name: 'Sí, cerrar caja' }).click();

  await expect(cash.badge()).toHaveText('Caja cerrada');
  await expect(cash.heading('¡Caja cerrada y día bajo control!')).toBeVisible();
  await expect(cash.tile('Efectivo contado')).toContainText('$ 200.000');
});

test('a shift left open on an earlier day shows the pending banner', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const cash = await CashPage.open(page);
  await cash.panel.getByRole('combobox', { name: 'Sucursal o caja' }).selectOption({ label: 'Sede Chapinero' });
  const banner = cash.panel.getByRole('status', { name: 'Encontramos un turno anterior pendiente de cierre' });
  await expect(banner).toContainText(/Nada se perdió: la Sede Chapinero del .+ sigue protegida con 0 ventas\. Quedó a cargo de Carlos Ruiz\./);
  await expect(banner).toContainText('Cuéntala y ciérrala para abrir el turno de hoy.');
  await expect(cash.heading('Cuenta el efectivo real')).toBeVisible();
});
