import type { Locator } from '@playwright/test';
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

// The line that answers a removal stands beside the list, and nothing fixed (the tenant switcher,
// the assistant's launcher or its open panel) lies over the page, on a laptop and a small window.
for (const size of [{ width: 1366, height: 768 }, { width: 1024, height: 700 }]) {
  for (const assistantOpen of [false, true]) {
    test(`at ${size.width}×${size.height} with the assistant ${assistantOpen ? 'open' : 'closed'}, "Deshacer" shows in view and takes a plain click`, async ({ page, signedIn }) => {
      await page.setViewportSize(size);
      await page.addInitScript(() => localStorage.setItem('tendral-pos:support-widget:v1', '{"hidden":false}'));
      await signedIn(demoOwner);
      const assistant = page.getByRole('dialog', { name: 'Asistente Tendral AI' });
      if (assistantOpen) {
        await page.getByRole('button', { name: 'Abrir asistente Tendral AI' }).click();
        await expect(assistant).toBeVisible();
      }
      const settings = await SettingsPage.open(page);
      await settings.waitUntilLoaded();
      const methods = await settings.catalogue('Medios de pago');
      const first = await methods.startRemoval('Tarjeta');
      await first.getByRole('button', { name: 'Continuar' }).click();
      await page.getByRole('dialog', { name: 'Confirma la eliminación' }).getByRole('button', { name: 'Sí, eliminar Tarjeta' }).click();

      await expect(methods.body.locator('.settings-action-message')).toContainText('Tarjeta ya no aparecerá en nuevas operaciones.');
      const undo = settings.message.getByRole('button', { name: 'Deshacer' });
      await expect(undo).toBeInViewport();
      const fixed = [page.locator('.tenant-switcher'), page.getByTestId('assistant-widget').getByRole('button', { name: 'Abrir asistente Tendral AI' })];
      if (assistantOpen) fixed.push(assistant);
      for (const element of fixed) expect(overlap(await box(element), await box(settings.panel))).toBe(false);
      // Narrowed beside the assistant, the page still fits its width.
      expect(await settings.panel.locator(':scope > div').first().evaluate((scroller) => scroller.scrollWidth - scroller.clientWidth)).toBe(0);
      await undo.click();
      await expect(settings.message).toContainText('Tarjeta volvió a estar disponible.');
      await expect(methods.option('Tarjeta')).toBeVisible();
    });
  }
}

async function box(element: Locator) {
  const found = await element.boundingBox();
  if (!found) throw new Error(`${element} is not drawn`);
  return found;
}

function overlap(a: { x: number; y: number; width: number; height: number }, b: typeof a): boolean {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
