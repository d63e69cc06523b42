import { expect, test } from './support/signedIn';
import { expectWorkspaceOf, signIn } from './support/signInPage';
import { demoOwner, demoTenant, demoUser, standin } from './support/standin';

test.beforeEach(() => standin.reset());

test('the account dialog checks the identity and the new password with its texts', async ({ page, signedIn }) => {
  await signedIn(demoUser);
  await expectWorkspaceOf(page, demoTenant.name);
  await page.getByRole('button', { name: 'Abrir Mi cuenta' }).click();
  const dialog = page.getByRole('dialog', { name: 'Mi cuenta' });
  await expect(dialog.getByLabel('Usuario')).toHaveValue(demoUser.username);
  await expect(dialog.getByRole('button', { name: 'Cambiar logo' })).toBeDisabled();
  const save = dialog.getByRole('button', { name: 'Guardar datos' });
  const status = (text: string) => expect(dialog.getByRole('status').filter({ hasText: text })).toBeVisible();

  await dialog.getByLabel('Usuario').fill('ab');
  await save.click();
  await status('El usuario debe tener entre 3 y 40 caracteres: letras, números, punto, guion o guion bajo.');
  await dialog.getByLabel('Usuario').fill('Caja.Centro');
  await dialog.getByLabel('Correo').fill('caja@demo');
  await save.click();
  await status('Escribe un correo válido.');
  await dialog.getByLabel('Correo').fill(demoUser.email);
  await save.click();
  await status('Escribe tu clave actual para confirmar este cambio.');
  await dialog.getByLabel('Clave actual para guardar datos').fill('no-es-la-clave');
  await save.click();
  await status('La clave actual no es correcta.');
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
  await status('Usa mínimo 10 caracteres.');
  await dialog.getByLabel('Confirmar clave').fill('1234567890');
  await dialog.getByLabel('Nueva clave').fill('0123456789');
  await update.click();
  await status('Las claves no coinciden.');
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
