import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, demoUser, standin } from '../support/standin';
import { CashPage } from './cashPage';
import { heldCash } from './heldCash';

// "Sede Sur" has never had an initial balance: an operator cannot open it, the owner
// authorises the balance once and opens the first shift against it.
test.beforeEach(() => standin.reset());

test('an operator waits for the initial balance that the owner authorises and opens with', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  let cash = await CashPage.open(page);
  await cash.panel.getByRole('combobox', { name: 'Sucursal o caja' }).selectOption({ label: 'Sede Sur' });
  const pending = cash.panel.locator('[data-state="pending"]');
  await expect(pending).toContainText('Saldo inicial pendiente');
  await expect(pending).toContainText('Protegido');
  await cash.panel.getByRole('textbox', { name: 'Responsable de turno' }).fill('Carlos Ruiz');
  await cash.countTotal('billetes', '$10 mil', 50_000);
  await expect(cash.panel.getByRole('button', { name: 'Abrir caja y empezar a vender' })).toBeDisabled();
  await expect(cash.panel.getByRole('button', { name: 'Autorizar y bloquear saldo' })).toHaveCount(0);

  await signedIn(demoOwner);
  cash = await CashPage.open(page);
  await cash.panel.getByRole('combobox', { name: 'Sucursal o caja' }).selectOption({ label: 'Sede Sur' });
  const editable = cash.panel.locator('[data-state="editable"]');
  await expect(editable).toContainText('Autoriza el saldo inicial');
  await expect(cash.panel.getByRole('button', { name: 'Abrir caja y empezar a vender' })).toBeDisabled();
  const authorisations: unknown[] = [];
  page.on('request', (request) => {
    if (request.method() === 'PUT' && request.url().endsWith('/v1/cash-register/initial-balance')) authorisations.push(request.postDataJSON());
  });
  // Typed money is read as whole pesos, halves up.
  await editable.getByLabel('Saldo inicial de la caja').fill('49999.5');
  await editable.getByRole('button', { name: 'Autorizar y bloquear saldo' }).click();
  await expect(cash.panel.getByRole('status').filter({ hasText: 'Saldo inicial autorizado. La caja ya está lista para su primera apertura.' })).toBeVisible();
  expect(authorisations).toEqual([{ amountCop: 50_000, branchId: 'branch-sur' }]);
  await expect(cash.panel.locator('[data-state="authorized"]')).toContainText('$ 50.000');
  await expect(cash.panel.getByText('Saldo anterior').locator('..')).toContainText('$ 50.000');

  await cash.countTotal('billetes', '$10 mil', 50_000);
  await expect(cash.panel.locator('[data-matched="true"]')).toContainText('Base lista para empezar');
  await cash.openShift('Carlos Ruiz');
  await expect(page.locator('.workspace-panel-facturacion:not([hidden])')).toBeVisible();
  const opened = (await heldCash(demoTenantId)).cashShifts.filter((shift) => shift.branchId === 'branch-sur');
  expect(opened).toEqual([expect.objectContaining({ status: 'open', openingCountedCop: 50_000 })]);
});
