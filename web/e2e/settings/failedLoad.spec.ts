import type { Page } from '@playwright/test';
import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { SalePage } from '../support/salePage';
import { SettingsPage } from './settingsPage';

// A save after a failed load would send defaults over the tenant's data: until
// one load of the tenant has succeeded, the saves that send whole records stay
// disabled; a later failed reload keeps what the earlier one showed.

test.beforeEach(() => standin.reset());

const unavailable = 'El servicio no está disponible por mantenimiento.';

// The commercial bootstrap stays in the window's memory for 2 seconds: an
// injected failure reaches the page only once the sale screen's read has aged out.
async function failNextCommercialRead(page: Page): Promise<void> {
  await page.waitForTimeout(2_100);
  await standin.inject({ path: '/v1/commercial/bootstrap', method: 'GET', status: 503, body: { error: { message: unavailable } } });
}

const saveButtons = ['Guardar presentación', 'Guardar comportamiento', 'Guardar Crédito propio', 'Agregar regla'];

test('a failed first load shows the error and the defaults and keeps every whole-record save disabled', async ({ page, signedIn }) => {
  const before = (await standin.tenant(demoTenantId)).settings;
  const sale = await SalePage.open(page, signedIn, demoOwner);
  await failNextCommercialRead(sale.page);
  const settings = await SettingsPage.open(page);
  await expect(settings.message).toContainText(unavailable);

  const profile = await settings.openSection('Presentación y datos de factura');
  await expect(profile.getByLabel('Ciudad', { exact: true })).toHaveValue('Bogotá');
  await expect(profile.getByLabel('País', { exact: true })).toHaveValue('Colombia');
  await expect(profile.getByLabel('Prefijo remisión', { exact: true })).toHaveValue('REM');
  await expect(profile.getByLabel('Prefijo electrónica', { exact: true })).toHaveValue('FE');
  await expect(settings.badge('Presentación y datos de factura')).toContainText('Ticket');
  await settings.openSection('Ventas a crédito');
  await settings.openSection('Productos repetidos');
  const rules = await settings.openSection('Reglas de facturación');
  const cash = await settings.openSection('Reglas de caja');
  for (const name of saveButtons) await expect(settings.panel.getByRole('button', { name, exact: true }), name).toBeDisabled();
  await expect(cash.getByRole('button', { name: 'Guardar reglas de caja' })).toBeDisabled();
  // No write: the owner's sections still read the operators and the report permissions there.
  expect((await standin.requests()).filter((request) => request.method !== 'GET' && request.path.startsWith('/v1/settings/'))).toEqual([]);
  expect((await standin.tenant(demoTenantId)).settings).toEqual(before);

  // The next activation loads, and the saves are offered.
  await settings.leaveAndComeBack('Facturación');
  await expect(profile.getByLabel('Ciudad', { exact: true })).toHaveValue('Bogotá');
  await expect(profile.getByLabel('Nombre visible', { exact: true })).toHaveValue('Tienda Demo');
  await expect(settings.message).toHaveCount(0);
  await rules.getByRole('combobox', { name: 'Producto', exact: true }).selectOption({ label: 'Gaseosa 400 ml' });
  for (const name of saveButtons) await expect(settings.panel.getByRole('button', { name, exact: true }), name).toBeEnabled();
  await expect(cash.getByRole('button', { name: 'Guardar reglas de caja' })).toBeEnabled();
});

test('a failed reload after a good one keeps the loaded values and the saves', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const profile = await settings.openSection('Presentación y datos de factura');
  await expect(profile.getByLabel('Nombre visible', { exact: true })).toHaveValue('Tienda Demo');
  await settings.openSection('Ventas a crédito');

  await failNextCommercialRead(page);
  await settings.leaveAndComeBack('Facturación');
  await expect(settings.message).toContainText(unavailable);
  await expect(profile.getByLabel('Nombre visible', { exact: true })).toHaveValue('Tienda Demo');
  await expect(profile.getByLabel('Razón social', { exact: true })).toHaveValue('Tienda Demo S.A.S.');
  await expect(profile.getByRole('button', { name: 'Guardar presentación' })).toBeEnabled();
  await expect(settings.panel.getByRole('button', { name: 'Guardar Crédito propio' })).toBeEnabled();
});
