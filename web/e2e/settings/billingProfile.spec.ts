import { expect, test } from '../support/signedIn';
import { demoOwner, demoTenant, demoTenantId, fixture, standin, supportUser } from '../support/standin';
import { SettingsPage } from './settingsPage';

// The billing profile: the owner sets how documents present the business, the
// platform administrator corrects the RUT identity, and a refusal loses nothing.

test.beforeEach(() => standin.reset());

const heldProfile = async () => (await standin.tenant(demoTenantId)).settings.billingProfile;
const legalLabels = ['Razón social', 'NIT', 'Dígito de verificación', 'Tipo de contribuyente', 'Tipo de documento', 'Actividad económica', 'Responsabilidades tributarias', 'Dirección', 'Ciudad', 'Departamento', 'País'];

test('the owner edits the presentation with the preview following every keystroke, and it is kept after a reload', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  let settings = await SettingsPage.open(page);
  let form = await settings.openSection('Presentación y datos de factura');
  const preview = form.locator('.invoice-presentation-miniature');
  await expect(preview).toContainText('NIT 900123456-7');

  const tradeName = form.getByLabel('Nombre visible', { exact: true });
  await tradeName.fill('');
  // Without a visible name the preview shows the legal one.
  await expect(preview).toContainText('Tienda Demo S.A.S.');
  for (const typed of ['D', 'De', 'Dem', 'Demo', 'Demo ', 'Demo 7']) {
    await tradeName.press(typed.at(-1) === ' ' ? 'Space' : typed.at(-1)!);
    await expect(preview).toContainText(typed.trimEnd());
  }
  await form.getByLabel('Mensaje al final', { exact: true }).fill('');
  await expect(preview).toContainText('Gracias por confiar en nosotros.');

  await form.getByLabel('Teléfono visible', { exact: true }).fill('3001234567');
  await form.getByLabel('Correo visible', { exact: true }).fill('hola@demo7.co');
  await form.getByLabel('Página web', { exact: true }).fill('www.demo7.co');
  await form.getByLabel('Redes sociales', { exact: true }).fill('@demo7 · fb.com/demo7');
  await form.getByLabel('Mensaje al final', { exact: true }).fill('Vuelve pronto');
  await form.getByLabel('Impresión predeterminada', { exact: true }).selectOption({ label: 'Carta' });
  await expect(preview).toHaveAttribute('data-format', 'letter');
  await expect(preview).toContainText('3001234567 · hola@demo7.co');
  await expect(preview).toContainText('www.demo7.co');
  await expect(preview).toContainText('Vuelve pronto');
  await expect(settings.badge('Presentación y datos de factura')).toContainText('Carta');

  await form.getByRole('button', { name: 'Guardar presentación' }).click();
  await expect(settings.message).toContainText('Datos de facturación guardados.');
  const saved = {
    tradeName: 'Demo 7',
    phone: '3001234567',
    email: 'hola@demo7.co',
    website: 'www.demo7.co',
    socialMedia: '@demo7 · fb.com/demo7',
    documentFooter: 'Vuelve pronto',
    defaultPrintFormat: 'letter',
  };
  expect(await heldProfile()).toEqual({ ...demoTenant.commercialBootstrap.billingProfile, ...saved });

  await page.reload();
  settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  form = await settings.openSection('Presentación y datos de factura');
  await expect(form.getByLabel('Nombre visible', { exact: true })).toHaveValue('Demo 7');
  await expect(form.getByLabel('Redes sociales', { exact: true })).toHaveValue('@demo7 · fb.com/demo7');
  await expect(form.getByLabel('Impresión predeterminada', { exact: true })).toHaveValue('letter');
  await expect(form.getByLabel('Mensaje al final', { exact: true })).toHaveValue('Vuelve pronto');
});

test('the owner sees the RUT identity read-only; the platform administrator corrects it', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  let settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  let form = await settings.openSection('Presentación y datos de factura');
  for (const label of legalLabels) await expect(form.getByLabel(label, { exact: true }), label).not.toBeEditable();
  await expect(form.getByText('Solicita la corrección al Super Admin y entrégale el RUT actualizado.')).toBeVisible();
  await expect(form.getByRole('button', { name: 'Guardar presentación' })).toBeEnabled();

  await signedIn(supportUser);
  settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  // Not an owner: the team sections are not there.
  await expect(settings.panel.getByLabel('Abrir o cerrar configuración: Permisos')).toHaveCount(0);
  form = await settings.openSection('Presentación y datos de factura');
  for (const label of legalLabels) await expect(form.getByLabel(label, { exact: true }), label).toBeEditable();
  await form.getByLabel('Razón social', { exact: true }).fill('Tienda Demo Colombia S.A.S.');
  const digit = form.getByLabel('Dígito de verificación', { exact: true });
  await digit.fill('');
  await digit.pressSequentially('x');
  await expect(digit).toHaveValue('');
  await digit.pressSequentially('89');
  await expect(digit).toHaveValue('8');
  await form.getByLabel('Departamento', { exact: true }).fill('Bogotá D.C.');
  const prefix = form.getByLabel('Prefijo remisión', { exact: true });
  await prefix.fill('');
  await prefix.pressSequentially('rem-sur');
  await expect(prefix).toHaveValue('REM-SUR');
  await expect(form.locator('.invoice-presentation-miniature')).toContainText('NIT 900123456-8');
  await form.getByRole('button', { name: 'Guardar datos y presentación' }).click();
  await expect(settings.message).toContainText('Datos de facturación guardados.');
  expect(await heldProfile()).toMatchObject({
    businessName: 'Tienda Demo Colombia S.A.S.',
    taxId: '900123456',
    verificationDigit: '8',
    department: 'Bogotá D.C.',
    remittancePrefix: 'REM-SUR',
  });
});

test('a platform administrator whose role does not manage the tenant sees every field but saves, adds and removes nothing', async ({ page, signedIn }) => {
  await standin.reset({ ...fixture, rolePermissions: fixture.rolePermissions.filter((row) => row.role_key !== 'support') });
  await signedIn(supportUser);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const form = await settings.openSection('Presentación y datos de factura');
  await expect(form.getByLabel('Razón social', { exact: true })).toBeEditable();
  await expect(form.getByLabel('Nombre visible', { exact: true })).toBeEditable();
  await expect(form.getByRole('button', { name: 'Guardar datos y presentación' })).toBeDisabled();
  const methods = await settings.catalogue('Medios de pago');
  await methods.nameInput.fill('Nequi');
  await expect(methods.addButton).toBeDisabled();
  await expect(methods.removeButton('Transferencia')).toBeDisabled();
});

test('a refused profile shows the server sentence, keeps the typed values and stores nothing', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const form = await settings.openSection('Presentación y datos de factura');
  await form.getByLabel('Nombre visible', { exact: true }).fill('Nombre nuevo');
  const prefix = form.getByLabel('Prefijo remisión', { exact: true });
  await prefix.fill('');
  await prefix.pressSequentially('re m');
  await form.getByRole('button', { name: 'Guardar presentación' }).click();
  await expect(settings.message).toContainText('El prefijo de remisión debe tener de 1 a 12 caracteres en mayúscula y sin espacios.');
  await expect(prefix).toHaveValue('RE M');
  await expect(form.getByLabel('Nombre visible', { exact: true })).toHaveValue('Nombre nuevo');
  expect(await heldProfile()).toEqual(demoTenant.commercialBootstrap.billingProfile);
});
