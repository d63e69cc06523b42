import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { SettingsPage } from './settingsPage';

// The four catalogues: an option is added, removed behind two confirmations and
// brought back, and the stand-in holds exactly what the page shows.

test.beforeEach(() => standin.reset());

const held = async () => (await standin.tenant(demoTenantId)).settings;
// The settings page also reads under /v1/settings/ (the operator list, the report permissions).
const settingsWrites = async () => (await standin.requests()).filter((request) => request.method !== 'GET' && request.path.startsWith('/v1/settings/'));

test('"Nequi" is added trimmed, removed in two steps and restored by "Deshacer"', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const methods = await settings.catalogue('Medios de pago');
  await expect(settings.badge('Medios de pago')).toContainText('6');

  await methods.nameInput.fill('  N  ');
  await expect(methods.addButton).toBeDisabled();
  await methods.add('  Nequi  ');
  await expect(settings.message).toContainText('Nequi quedó disponible en Facturación.');
  await expect(methods.nameInput).toHaveValue('');
  await expect(methods.option('Nequi')).toBeVisible();
  const added = (await held()).paymentMethods.find((method) => method.name === 'Nequi');
  expect(added).toEqual({ id: expect.any(String), name: 'Nequi', isDefault: false });

  const first = await methods.startRemoval('Nequi');
  await expect(first).toContainText('Revisa antes de eliminar este elemento de medios de pago. El historial anterior se conservará.');
  await expect(first.getByRole('note')).toHaveCount(0);
  await first.getByRole('button', { name: 'Continuar' }).click();
  const second = page.getByRole('dialog', { name: 'Confirma la eliminación' });
  await expect(second).toContainText('Confirmación 2 de 2');
  await expect(second).toContainText('Nequi dejará de aparecer en nuevas operaciones.');
  await second.getByRole('button', { name: 'Sí, eliminar Nequi' }).click();
  await expect(second).toHaveCount(0);
  await expect(settings.message).toContainText('Nequi ya no aparecerá en nuevas operaciones.');
  await expect(methods.option('Nequi')).toHaveCount(0);
  expect((await held()).paymentMethods.map((method) => method.name)).not.toContain('Nequi');

  await settings.message.getByRole('button', { name: 'Deshacer' }).click();
  await expect(settings.message).toContainText('Nequi volvió a estar disponible.');
  await expect(settings.message.getByRole('button', { name: 'Deshacer' })).toHaveCount(0);
  await expect(methods.option('Nequi')).toBeVisible();
  expect((await held()).paymentMethods.at(-1)).toEqual(added);
});

test('removing the default option warns in both steps, and cancelling at the second changes nothing', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const branches = await settings.catalogue('Sucursales');
  await expect(branches.option('Sede Centro')).toContainText('Principal');
  const warning = 'Esta es la opción principal. El sistema protegerá la operación si no existe un reemplazo seguro.';
  const first = await branches.startRemoval('Sede Centro');
  await expect(first).toContainText(warning);
  await first.getByRole('button', { name: 'Continuar' }).click();
  const second = page.getByRole('dialog', { name: 'Confirma la eliminación' });
  await expect(second).toContainText(warning);
  await second.getByRole('button', { name: 'Cancelar' }).click();
  await expect(second).toHaveCount(0);
  await expect(branches.option('Sede Centro')).toContainText('Principal');
  expect(await settingsWrites()).toEqual([]);
});

test('a refused name shows the server sentence, stays in its field and adds nothing', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const methods = await settings.catalogue('Medios de pago');
  const before = (await held()).paymentMethods;
  await methods.add('EFECTIVO');
  await expect(settings.message).toContainText('Ya hay una opción disponible llamada EFECTIVO.');
  await expect(methods.nameInput).toHaveValue('EFECTIVO');
  expect((await held()).paymentMethods).toEqual(before);
});

test('a new bodega is still listed when the tab comes straight back', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  let locations = await settings.catalogue('Bodegas');
  await locations.add('Bodega Norte');
  await expect(settings.message).toContainText('Bodega Norte quedó disponible en Facturación.');
  await settings.leaveAndComeBack('Facturación');
  await settings.waitUntilLoaded();
  locations = await settings.catalogue('Bodegas');
  await expect(locations.option('Bodega Norte')).toBeVisible();
  await expect(settings.badge('Bodegas')).toContainText('3');
});
