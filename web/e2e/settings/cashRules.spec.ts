import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { SettingsPage } from './settingsPage';

// Each branch's cash card: the tenant's rules as that branch reports them, and
// the protected initial balance of a branch that has none yet.

test.beforeEach(() => standin.reset());

const held = () => standin.tenant(demoTenantId);

test('changing the branch reloads the card; the branch without a balance gets one authorised', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const card = await settings.openSection('Reglas de caja');
  const setup = card.locator('.cash-initial-setup');
  const amount = card.getByLabel('Saldo inicial configurado', { exact: true });
  await expect(card.getByLabel('Sucursal', { exact: true })).toHaveValue('branch-centro');
  await expect(setup).toContainText('Saldo inicial protegido');
  await expect(amount).toHaveValue('200000');
  await expect(card.getByRole('checkbox', { name: 'Facturación siempre disponible' })).toBeChecked();
  await expect(card.getByRole('checkbox', { name: 'Facturación siempre disponible' })).toBeDisabled();

  await card.getByLabel('Sucursal', { exact: true }).selectOption({ label: 'Sede Sur' });
  await expect(setup).toContainText('Define el saldo inicial');
  await expect(amount).toHaveValue('0');
  await amount.fill('150000');
  await card.getByRole('button', { name: 'Autorizar saldo inicial' }).click();
  await expect(card.getByText('Saldo inicial guardado por Dirección. El cambio quedó auditado.')).toBeVisible();
  await expect(setup).toContainText('Saldo inicial protegido');
  await expect(amount).toHaveValue('150000');
  expect((await held()).cash['branch-sur']).toMatchObject({ initialBalanceCop: 150_000, initialBalanceConfigured: true });
});

test('the rules are saved for the tenant, with sales never stopped, and every branch shows them', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const card = await settings.openSection('Reglas de caja');
  const cashierBox = card.getByRole('checkbox', { name: 'El cajero puede abrir y cerrar' });
  await expect(cashierBox).toBeChecked();
  await cashierBox.uncheck();
  await card.getByRole('checkbox', { name: 'Cerrar al cambiar de cajero' }).check();
  await card.getByRole('button', { name: 'Guardar reglas de caja' }).click();
  await expect(card.getByText('Reglas de caja guardadas. Cada turno quedará bien separado.')).toBeVisible();
  expect((await held()).settings.cashSettings).toEqual({
    requireCashierHandoff: true,
    allowCashierOpenClose: false,
    allowCashDifference: true,
    allowSalesWithoutOpenCash: true,
  });

  await card.getByLabel('Sucursal', { exact: true }).selectOption({ label: 'Sede Chapinero' });
  await expect(card.locator('.cash-initial-setup')).toContainText('Saldo inicial protegido');
  await expect(cashierBox).not.toBeChecked();
  await expect(card.getByRole('checkbox', { name: 'Cerrar al cambiar de cajero' })).toBeChecked();
});
