import type { Page } from '@playwright/test';
import { expectWorkspaceOf, signIn } from '../support/signInPage';
import { expect, test } from '../support/signedIn';
import { demoOwner, standin, callStandin } from '../support/standin';
import { textPdf } from '../support/textPdf';
import { SettingsPage } from './settingsPage';
import { cajaNorte, marta, setupKeys, storedDraft, TenantSetupPage } from './tenantSetupPage';
import { blockOffMachineRequests, drawnTextImage } from '../support/offMachineRequests';

// A newcomer creates a business at /setup against the stand-in: the walk
// through the nine steps with a RUT read in the browser, the creation and the
// first entry into the new workspace, resuming a draft, the workspace's
// banner, and the refusals and retries of the creation.

test.beforeEach(() => standin.reset());

// The RUT form as its PDF text reads, the spaced cell digits included.
const rutLines = [
  '5. Número de Identificación Tributaria (NIT) 9 0 1 2 3 4 5 6 7 6. DV 7 12. Dirección seccional Impuestos de Medellín',
  '24. Tipo de contribuyente Persona jurídica 25. Tipo de documento NIT 26. Número de Identificación',
  '35. Razón social PANADERIA LUNA S.A.S. 36. Nombre comercial Panadería Luna 37. Sigla',
  '39. Departamento Antioquia 40. Ciudad/Municipio Medellín',
  '41. Dirección principal CL 10 20 30 42. Correo electrónico hola@panaderialuna.co 43. Código postal 050021',
  '44. Teléfono 1 3 0 0 1 2 3 4 5 6 7 45. Teléfono 2 46. Código 1 0 8 1 47. Fecha inicio actividad',
  '53. Código 05 - Impuesto sobre la renta 48 - Impuesto sobre las ventas 54. Código',
];

interface HeldTenant {
  id: string;
  name: string;
  slug: string | null;
}
const tenantsHeld = async () => ((await (await callStandin('/__standin/tenants')).json()) as { tenants: HeldTenant[] }).tenants;
const setupCalls = async () => (await standin.requests()).filter((request) => request.method === 'POST' && request.path === '/v1/setup/tenants');

// Opens an empty page of the app's origin so that storage can be written before the app starts.
async function openOrigin(page: Page): Promise<void> {
  const blank = '/__setup-blank';
  await page.route(blank, (route) => route.fulfill({ contentType: 'text/html', body: '<!doctype html><title>-</title>' }));
  await page.goto(blank);
}

test('from scratch: two users with their duplicate marks, a RUT PDF fills the business, every step and the review', async ({ page }) => {
  const wizard = await TenantSetupPage.open(page);
  await wizard.expectStep('Crea los accesos de tu tenant');
  await expect(wizard.field('Nombre *', wizard.userCard(0))).toBeFocused();
  await expect(wizard.back).toBeDisabled();
  await wizard.fillUser(0, marta);
  await wizard.card.getByRole('button', { name: /Añadir otro usuario/ }).click();
  // The same e-mail in capitals with blanks around it: both users are marked.
  await wizard.fillUser(1, { ...cajaNorte, email: `  ${marta.email.toUpperCase()} ` }, 'Operador POS');
  await expect(wizard.card.getByText('Este correo está repetido.')).toHaveCount(2);
  await expect(wizard.footerText).toHaveText('Completa los campos marcados para continuar.');
  await expect(wizard.forward).toBeDisabled();
  await wizard.field('Correo *', wizard.userCard(1)).fill(cajaNorte.email);
  await expect(wizard.card.getByText('Este correo está repetido.')).toHaveCount(0);
  const password = wizard.field('Contraseña *', wizard.userCard(1));
  await expect(password).toHaveAttribute('type', 'password');
  await wizard.card.getByRole('button', { name: 'Ver contraseña de Caja Norte' }).click();
  await expect(password).toHaveAttribute('type', 'text');
  await expect(wizard.field('Contraseña *', wizard.userCard(0))).toHaveAttribute('type', 'password');
  await expect(wizard.footerText).toHaveText('Bien. Este paso ya está listo.');
  await wizard.next('Cuéntanos de tu negocio');

  await wizard.card.getByLabel('Seleccionar archivo RUT').setInputFiles({ name: 'rut-panaderia.pdf', mimeType: 'application/pdf', buffer: textPdf(rutLines) });
  await expect(wizard.card.getByRole('status')).toContainText('¡Listo! Revisa los datos antes de continuar.', { timeout: 30_000 });
  await expect(wizard.card.getByRole('status')).toContainText('rut-panaderia.pdf');
  const read: [string, string][] = [
    ['Nombre de tu negocio *', 'Panadería Luna'],
    ['Nombre o razón social del RUT *', 'PANADERIA LUNA S.A.S.'],
    ['Tipo de contribuyente', 'Persona jurídica'],
    ['Tipo de documento', 'NIT'],
    ['NIT o cédula del negocio *', '901234567'],
    ['Dígito de verificación', '7'],
    ['Departamento *', 'Antioquia'],
    ['Ciudad *', 'Medellín'],
    ['Dirección principal *', 'CL 10 20 30'],
    ['Correo del negocio *', 'hola@panaderialuna.co'],
    ['Celular o teléfono', '3001234567'],
    ['Actividad económica principal', '1081'],
    ['Responsabilidades tributarias', '05 - Impuesto sobre la renta · 48 - Impuesto sobre las ventas'],
  ];
  for (const [label, value] of read) await expect(wizard.field(label), label).toHaveValue(value);
  await wizard.next('Así trabajas cada día');

  await expect(wizard.field('Primera sucursal *')).toBeFocused();
  await wizard.field('Primera sucursal *').fill('Centro');
  await wizard.field('Primera bodega *').fill('Bodega Centro');
  await wizard.field('Primer vendedor (opcional)').fill('Rosa Díaz');
  await wizard.next('¿Cómo recibes el dinero?');

  // Choosing "Tarjeta" off and on again moves it to the end of the list.
  await wizard.paymentTile('Tarjeta').click();
  await wizard.paymentTile('Tarjeta').click();
  await wizard.paymentTile('Nequi / Daviplata').click();
  await wizard.card.getByRole('switch').check();
  await wizard.field('Plazo inicial').selectOption('15');
  await wizard.next('Dejemos lista la caja');

  await wizard.choice('Una vez al día').check();
  await wizard.field('Base inicial aproximada').fill('1.500.000');
  await expect(wizard.field('Base inicial aproximada')).toHaveValue('1500000');
  await wizard.next('Haz tuyos los documentos');

  await wizard.choice('Carta').check();
  await wizard.field('Mensaje para tus clientes').fill('Gracias por preferir el pan de la casa.');
  await wizard.field('Página web').fill('panaderialuna.co');
  const preview = page.getByLabel('Vista previa del documento');
  await expect(preview).toContainText('Panadería Luna');
  await expect(preview).toContainText('NIT 901234567');
  await expect(preview).toContainText('Gracias por preferir el pan de la casa.');
  await expect(preview).toContainText('panaderialuna.co');
  await wizard.next('¿En qué punto estás con la DIAN?');

  await wizard.choice('Ya facturo electrónicamente').check();
  await wizard.next('Revisa tu Tendral POS');

  const rows: [string, string][] = [
    ['Marta Luna', '2 usuarios · Dirección activa Diriv Ovuduzo BETA'],
    ['Panadería Luna', 'Medellín · 3001234567'],
    ['Sucursal Centro', 'Bodega Bodega Centro · Rosa Díaz'],
    ['Efectivo · Transferencia · Tarjeta · Nequi / Daviplata', 'Crédito a 15 días activado'],
    ['Caja diaria', 'Base inicial $ 1.500.000'],
    ['Carta', 'Gracias por preferir el pan de la casa.'],
    ['Facturación electrónica', 'Ya factura electrónicamente'],
  ];
  for (const [title, detail] of rows) await expect(wizard.reviewRow(title), title).toContainText(detail);
  await expect(wizard.card).toContainText('Tu punto de venta ya tiene forma.');

  // "Editar" goes back to the step; the navigation leads straight back, every step being complete.
  await wizard.reviewRow('Sucursal Centro').getByRole('button', { name: /Editar/ }).click();
  await wizard.expectStep('Así trabajas cada día');
  await wizard.field('Primer vendedor (opcional)').fill('');
  await wizard.navStep('Revisión').click();
  await wizard.expectStep('Revisa tu Tendral POS');
  await expect(wizard.reviewRow('Sucursal Centro')).toHaveText(/Bodega Bodega Centro(?! ·)/);
  await expect(wizard.nav.getByRole('button').filter({ hasText: 'Usuarios' })).toContainText('✓');
  expect(await setupCalls()).toEqual([]);
});

test('create: "Creamos 2 usuarios…", the link opens the new workspace without a sign-in, and the operator signs in later', async ({ page, browser }) => {
  await openOrigin(page);
  await TenantSetupPage.seed(page, { ...storedDraft(), sellerName: 'Rosa Díaz', creditEnabled: true, creditTermDays: '15' }, 7);
  const wizard = await TenantSetupPage.open(page);
  await wizard.expectStep('Revisa tu Tendral POS');
  await wizard.reachCreationWithPasswords([marta, cajaNorte]);
  await wizard.createButton.click();
  await expect(wizard.card).toContainText('Tu POS está listo');
  await expect(wizard.card).toContainText('Panadería Luna, llegó el momento de vender.');
  await expect(wizard.card).toContainText('Creamos 2 usuarios y activamos Dirección con Diriv Ovuduzo BETA.');
  expect([await wizard.stored('completed'), await wizard.stored('draft'), await wizard.stored('step')]).toEqual(['true', null, null]);

  const [sent] = await setupCalls();
  expect(sent).toMatchObject({ path: '/v1/setup/tenants', authorised: false, tenantId: null });

  await wizard.card.getByRole('link', { name: 'Entrar a mi Tendral POS' }).click();
  await expectWorkspaceOf(page, 'Panadería Luna');
  await expect(page.getByRole('button', { name: /Abrir caja y empezar/ })).toHaveCount(0);
  await expect(page.getByRole('status').filter({ hasText: 'Setup pendiente' })).toHaveCount(0);

  const settings = await SettingsPage.open(page);
  await settings.waitUntilLoaded();
  const presentation = await settings.openSection('Presentación y datos de factura');
  await expect(presentation.getByLabel('Nombre visible', { exact: true })).toHaveValue('Panadería Luna');
  await expect(presentation.getByLabel('Razón social', { exact: true })).toHaveValue('PANADERIA LUNA S.A.S.');
  await expect(presentation.getByLabel('NIT', { exact: true })).toHaveValue('901234567');
  const catalogues: [Parameters<SettingsPage['catalogue']>[0], string[]][] = [
    ['Sucursales', ['Centro']],
    ['Bodegas', ['Bodega Centro']],
    ['Vendedores', ['Rosa Díaz']],
    ['Medios de pago', ['Efectivo', 'Transferencia', 'Crédito propio']],
  ];
  for (const [label, names] of catalogues) {
    const card = await settings.catalogue(label);
    for (const name of names) await expect(card.option(name), `${label}: ${name}`).toBeVisible();
  }

  const later = await browser.newContext();
  const operatorPage = await later.newPage();
  await operatorPage.goto('/');
  await signIn(operatorPage, 'caja.norte', cajaNorte.password);
  await expectWorkspaceOf(operatorPage, 'Panadería Luna');
  await later.close();
});

test('a reload mid-way comes back at the same step with the passwords empty and step 1 incomplete', async ({ page }) => {
  const wizard = await TenantSetupPage.open(page);
  await wizard.fillUser(0, marta);
  await wizard.next('Cuéntanos de tu negocio');
  await wizard.field('Nombre de tu negocio *').fill('Panadería Luna');
  await page.reload();
  await wizard.expectStep('Cuéntanos de tu negocio');
  await expect(wizard.field('Nombre de tu negocio *')).toHaveValue('Panadería Luna');
  expect(await wizard.stored('draft')).not.toContain(marta.password);
  await expect(wizard.navStep('Usuarios')).not.toContainText('✓');
  await wizard.navStep('Usuarios').click();
  await wizard.expectStep('Crea los accesos de tu tenant');
  await expect(wizard.field('Nombre *', wizard.userCard(0))).toHaveValue(marta.displayName);
  await expect(wizard.field('Contraseña *', wizard.userCard(0))).toHaveValue('');
  await expect(wizard.forward).toBeDisabled();
  await expect(wizard.footerText).toHaveText('Completa los campos marcados para continuar.');
});

test('an open workspace shows the pending setup, follows another window and hides it until the next load', async ({ page, signedIn }) => {
  await signedIn(demoOwner);
  await TenantSetupPage.seed(page, storedDraft(), 3);
  await page.reload();
  const banner = page.getByRole('status').filter({ hasText: 'Setup pendiente' });
  await expect(banner).toContainText('Setup pendiente · Paso 4 de 9');
  await expect(banner).toContainText('Termina de configurar tu POS cuando quieras.');
  await expect(banner.getByRole('link', { name: 'Continuar →' })).toHaveAttribute('href', '/setup');

  // Another window moves the wizard on; this one follows through the storage event.
  const other = await page.context().newPage();
  await openOrigin(other);
  await other.evaluate((key) => localStorage.setItem(key, '6'), setupKeys.step);
  await expect(banner).toContainText('Setup pendiente · Paso 7 de 9');
  await other.evaluate((key) => localStorage.setItem(key, 'true'), setupKeys.completed);
  await expect(banner).toHaveCount(0);
  await other.evaluate((key) => localStorage.removeItem(key), setupKeys.completed);
  await expect(banner).toContainText('Paso 7 de 9');

  await banner.getByRole('button', { name: 'Cerrar aviso de configuración' }).click();
  await expect(banner).toHaveCount(0);
  await other.evaluate((key) => localStorage.setItem(key, '2'), setupKeys.step);
  await page.waitForTimeout(300);
  await expect(banner).toHaveCount(0);
  await page.reload();
  await expect(page.getByRole('status').filter({ hasText: 'Setup pendiente' })).toContainText('Paso 3 de 9');
});

test('opening /setup loads neither the PDF library nor the recogniser; choosing a RUT PDF loads the PDF library only', async ({ page }) => {
  const scripts: string[] = [];
  page.on('request', (request) => scripts.push(new URL(request.url()).pathname));
  const wizard = await TenantSetupPage.open(page);
  await wizard.fillUser(0, marta);
  await wizard.next('Cuéntanos de tu negocio');
  await page.waitForLoadState('networkidle');
  const atOpen = [...scripts];
  expect(atOpen.filter((path) => /pdfLibrary|pdf\.worker|document-reading/.test(path))).toEqual([]);

  await wizard.card.getByLabel('Seleccionar archivo RUT').setInputFiles({ name: 'rut.pdf', mimeType: 'application/pdf', buffer: textPdf(rutLines) });
  await expect(wizard.card.getByRole('status')).toContainText('¡Listo!', { timeout: 30_000 });
  const afterPdf = scripts.slice(atOpen.length);
  expect(afterPdf.some((path) => /pdfLibrary.*\.js$/.test(path)), afterPdf.join('\n')).toBe(true);
  expect(afterPdf.some((path) => /pdf\.worker.*\.m?js$/.test(path)), afterPdf.join('\n')).toBe(true);
  expect(afterPdf.filter((path) => path.includes('/document-reading/recogniser/'))).toEqual([]);
});

test('a RUT photo is read by the recogniser while every request off this machine is blocked', async ({ page }) => {
  test.setTimeout(120_000);
  const { requested, blocked } = await blockOffMachineRequests(page.context());
  const wizard = await TenantSetupPage.open(page);
  await wizard.fillUser(0, marta);
  await wizard.next('Cuéntanos de tu negocio');
  const lines = [
    '5. Numero de Identificacion Tributaria (NIT) 901234567 6. DV 7',
    '12. Direccion seccional Medellin',
    '35. Razon social PANADERIA LUNA SAS',
    '36. Nombre comercial Pan de Luna 37. Sigla',
  ];
  const png = await drawnTextImage(page, lines, { width: 1800, lineHeight: 90 });
  expect(requested.filter((address) => address.includes('/document-reading/recogniser/'))).toEqual([]);
  const beforeChoice = requested.length;
  await wizard.card.getByLabel('Seleccionar archivo RUT').setInputFiles({ name: 'rut-foto.png', mimeType: 'image/png', buffer: png });
  await expect(wizard.card.getByRole('status')).toContainText('¡Listo! Revisa los datos antes de continuar.', { timeout: 90_000 });
  await expect(wizard.field('NIT o cédula del negocio *')).toHaveValue('901234567');
  await expect(wizard.field('Nombre o razón social del RUT *')).toHaveValue('PANADERIA LUNA SAS');
  await expect(wizard.field('Nombre de tu negocio *')).toHaveValue('Pan de Luna');
  expect(blocked).toEqual([]);
  const recogniserFiles = requested.filter((address) => address.includes('/document-reading/recogniser/')).map((address) => new URL(address).pathname.split('/').pop());
  expect(new Set(recogniserFiles)).toEqual(new Set(['worker.min.js', 'tesseract-core-simd-lstm.js', 'tesseract-core-simd-lstm.wasm', 'spa.traineddata.gz']));
  // The recogniser's own module came with the photo, not with the page.
  const modulesAfterChoice = requested.slice(beforeChoice).filter((address) => /\/assets\/.+\.js$/.test(new URL(address).pathname));
  expect(modulesAfterChoice.length).toBeGreaterThan(0);
  expect(modulesAfterChoice.filter((address) => address.includes('pdfLibrary'))).toEqual([]);
  // The file itself went nowhere: no upload left the page.
  expect((await standin.requests()).filter((request) => request.method !== 'GET')).toEqual([]);
});

test('a 409 shows its message and keeps the draft', async ({ page }) => {
  const taken = { ...marta, username: 'caja' };
  await openOrigin(page);
  await TenantSetupPage.seed(page, storedDraft([taken, cajaNorte]), 7);
  const wizard = await TenantSetupPage.open(page);
  await wizard.reachCreationWithPasswords([taken, cajaNorte]);
  const before = await tenantsHeld();
  await wizard.createButton.click();
  await expect(wizard.createError).toHaveText('El usuario caja ya existe. Si ya creaste tu POS, ingresa con el usuario de Dirección.');
  await expect(wizard.createButton).toHaveText('Crear mi POS y vender');
  expect(JSON.parse((await wizard.stored('draft')) ?? '{}')).toMatchObject({ businessName: 'Panadería Luna', nit: '901234567' });
  expect([await wizard.stored('step'), await wizard.stored('completed')]).toEqual(['8', null]);
  expect(await tenantsHeld()).toEqual(before);
});

test('a lost answer shows the connection text; a second press succeeds and the stand-in holds one new tenant', async ({ page }) => {
  await openOrigin(page);
  await TenantSetupPage.seed(page, storedDraft(), 7);
  const wizard = await TenantSetupPage.open(page);
  await wizard.reachCreationWithPasswords([marta, cajaNorte]);
  const before = await tenantsHeld();
  await standin.inject({ path: '/v1/setup/tenants', method: 'POST', drop: true });
  await wizard.createButton.click();
  await expect(wizard.createError).toHaveText('No pudimos conectar con la creación segura del tenant. Revisa tu conexión e intenta nuevamente.');
  // The server did create it: the retry must find that tenant, not make a second one.
  expect((await tenantsHeld()).length).toBe(before.length + 1);

  await wizard.createButton.click();
  await expect(wizard.card).toContainText('Creamos 2 usuarios y activamos Dirección con Diriv Ovuduzo BETA.');
  const after = await tenantsHeld();
  expect(after.length).toBe(before.length + 1);
  expect(after.filter((tenant) => tenant.name === 'Panadería Luna')).toHaveLength(1);
  expect(await setupCalls()).toHaveLength(2);

  await wizard.card.getByRole('link', { name: 'Entrar a mi Tendral POS' }).click();
  await expectWorkspaceOf(page, 'Panadería Luna');
});
