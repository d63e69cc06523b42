import type { Locator, Page } from '@playwright/test';
import { expect, test, type OpenSignedIn } from './support/signedIn';
import { expectWorkspaceOf, signIn } from './support/signInPage';
import { demoOwner, demoTenant, demoUser, standin } from './support/standin';

test.beforeEach(() => standin.reset());

function escaped(text: string): string {
  return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}

// The field is marked invalid and its description ends with the error (after any hint).
async function expectFieldError(field: Locator, text: string) {
  await expect(field).toHaveAttribute('aria-invalid', 'true');
  await expect(field).toHaveAccessibleDescription(new RegExp(`${escaped(text)}$`));
}

async function openAccount(page: Page, signedIn: OpenSignedIn): Promise<Locator> {
  await signedIn(demoUser);
  await expectWorkspaceOf(page, demoTenant.name);
  await page.getByRole('button', { name: 'Abrir Mi cuenta' }).click();
  const dialog = page.getByRole('dialog', { name: 'Mi cuenta' });
  await expect(dialog.getByLabel('Usuario')).toHaveValue(demoUser.username);
  return dialog;
}

test('the account dialog checks the identity and the new password with its texts', async ({ page, signedIn }) => {
  const dialog = await openAccount(page, signedIn);
  await expect(dialog.getByLabel('Usuario')).toBeFocused();
  await expect(dialog.getByRole('button', { name: 'Cambiar logo' })).toBeDisabled();
  const save = dialog.getByRole('button', { name: 'Guardar datos' });
  const status = (text: string) => expect(dialog.getByRole('status').filter({ hasText: text })).toBeVisible();

  await dialog.getByLabel('Usuario').fill('ab');
  await save.click();
  await expectFieldError(dialog.getByLabel('Usuario'), 'El usuario debe tener entre 3 y 40 caracteres: letras, números, punto, guion o guion bajo.');
  await dialog.getByLabel('Usuario').fill('Caja.Centro');
  await dialog.getByLabel('Correo').fill('caja@demo');
  await save.click();
  await expectFieldError(dialog.getByLabel('Correo'), 'Escribe un correo válido.');
  await expect(dialog.getByLabel('Usuario')).not.toHaveAttribute('aria-invalid');
  await dialog.getByLabel('Correo').fill(demoUser.email);
  await save.click();
  await expectFieldError(dialog.getByLabel('Clave actual para guardar datos'), 'Escribe tu clave actual para confirmar este cambio.');
  await dialog.getByLabel('Clave actual para guardar datos').fill('no-es-la-clave');
  await save.click();
  await expect(dialog.getByRole('alert')).toHaveText('La clave actual no es correcta.');
  await expect(dialog.getByLabel('Clave actual para guardar datos')).toHaveValue('');
  await expect(dialog.getByLabel('Usuario')).toHaveValue('Caja.Centro');

  await dialog.getByLabel('Clave actual para guardar datos').fill(demoUser.password);
  await dialog.getByLabel('Correo').fill('caja.nueva@demo.tendral.test');
  await save.click();
  await status('Solicitud enviada. Confirma el cambio desde los correos de verificación; tu correo actual sigue activo hasta completarlo.');
  await expect(dialog.getByText('Pendiente de confirmar: caja.nueva@demo.tendral.test')).toBeVisible();
  await expect(dialog.getByLabel('Usuario')).toHaveValue('caja.centro');

  const update = dialog.getByRole('button', { name: 'Actualizar clave' });
  await dialog.getByLabel('Nueva clave').fill('123456789');
  await dialog.getByLabel('Confirmar clave').fill('123456789');
  await update.click();
  await expectFieldError(dialog.getByLabel('Nueva clave'), 'Usa mínimo 10 caracteres.');
  await dialog.getByLabel('Confirmar clave').fill('1234567890');
  await dialog.getByLabel('Nueva clave').fill('0123456789');
  await update.click();
  await expectFieldError(dialog.getByLabel('Confirmar clave'), 'Las claves no coinciden.');
  await expect(dialog.getByLabel('Nueva clave')).not.toHaveAttribute('aria-invalid');
});

test.describe('in a 1440x900 window', () => {
  test.use({ viewport: { width: 1440, height: 900 } });

  async function expectInWindow(part: Locator) {
    const box = await part.boundingBox();
    expect(box).not.toBeNull();
    expect(box!.y).toBeGreaterThanOrEqual(0);
    expect(box!.y + box!.height).toBeLessThanOrEqual(900);
  }

  test('the account dialog keeps its title, close button and footer in view while its body scrolls', async ({ page, signedIn }) => {
    const dialog = await openAccount(page, signedIn);
    const body = dialog.locator('header + div');
    expect(await body.evaluate((element) => element.scrollHeight > element.clientHeight)).toBe(true);
    const fixedParts = [
      dialog.getByRole('heading', { name: 'Mi cuenta' }),
      dialog.getByRole('button', { name: 'Cerrar Mi cuenta' }),
      dialog.getByRole('button', { name: 'Cerrar', exact: true }),
      dialog.getByRole('button', { name: 'Cerrar sesión' }),
    ];
    for (const part of fixedParts) await expectInWindow(part);
    await body.evaluate((element) => element.scrollTo(0, element.scrollHeight));
    expect(await body.evaluate((element) => element.scrollTop)).toBeGreaterThan(0);
    for (const part of [...fixedParts, dialog.getByRole('button', { name: 'Actualizar clave' })]) await expectInWindow(part);
  });

  test('a password error shows in the danger colour, marked invalid, without moving the fields', async ({ page, signedIn }) => {
    const dialog = await openAccount(page, signedIn);
    const fields = ['Usuario', 'Correo', 'Clave actual para guardar datos', 'Nueva clave', 'Confirmar clave'].map((label) => dialog.getByLabel(label));
    const update = dialog.getByRole('button', { name: 'Actualizar clave' });
    await dialog.getByLabel('Nueva clave').fill('123456789');
    await dialog.getByLabel('Confirmar clave').fill('123456789');
    await update.scrollIntoViewIfNeeded();
    const boxesOf = () => Promise.all([...fields, update].map((part) => part.boundingBox()));
    const before = await boxesOf();

    await update.click();
    const error = dialog.getByText('Usa mínimo 10 caracteres.');
    await expect(error).toBeVisible();
    await expectFieldError(dialog.getByLabel('Nueva clave'), 'Usa mínimo 10 caracteres.');
    const colourOf = (part: Locator) => part.evaluate((element) => getComputedStyle(element).color);
    // The theme's danger colour as this dialog resolves it.
    const dangerColour = await error.evaluate((element) => {
      const probe = element.ownerDocument.createElement('span');
      probe.style.color = 'var(--color-danger)';
      element.after(probe);
      const colour = getComputedStyle(probe).color;
      probe.remove();
      return colour;
    });
    const errorColour = await colourOf(error);
    const hintColour = await colourOf(dialog.getByText(/^Rol: /));
    expect(errorColour).toBe(dangerColour);
    expect(errorColour).not.toBe(hintColour);
    expect(await boxesOf()).toEqual(before);
  });
});

test('a logo uploaded by the owner changes the sidebar logo', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  await expectWorkspaceOf(page, demoTenant.name);
  await expect(page.getByRole('img', { name: `Logo de ${demoTenant.name}` })).toHaveCount(0);
  await page.getByRole('button', { name: 'Abrir Mi cuenta' }).click();
  const dialog = page.getByRole('dialog', { name: 'Mi cuenta' });
  const chooser = dialog.getByLabel('Archivo del logo');

  await chooser.setInputFiles({ name: 'logo.gif', mimeType: 'image/gif', buffer: Buffer.from('GIF89a') });
  await expect(dialog.getByText('Usa una imagen PNG, JPG o WebP.')).toBeVisible();

  const png = Buffer.from(
    'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg==',
    'base64',
  );
  await chooser.setInputFiles({ name: 'logo.png', mimeType: 'image/png', buffer: png });
  await expect(dialog.getByText('Logo actualizado en el panel y los documentos.')).toBeVisible();
  const sidebarLogo = page.locator('.sidebar-brand').getByRole('img', { name: `Logo de ${demoTenant.name}` });
  await expect(sidebarLogo).toHaveAttribute('src', /\/storage\/v1\/object\/sign\/tenant-branding\//);
  expect(await sidebarLogo.evaluate((image: HTMLImageElement) => image.complete && image.naturalWidth)).toBe(1);

  // The next sign-in shows the stored logo through a fresh signed address.
  await dialog.getByRole('button', { name: 'Cerrar sesión' }).click();
  await signIn(page, demoOwner.username, demoOwner.password);
  await expect(page.locator('.sidebar-brand').getByRole('img', { name: `Logo de ${demoTenant.name}` })).toHaveAttribute('src', /token=/);
});
