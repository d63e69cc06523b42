import type { Locator, Page } from '@playwright/test';
import { readFileSync } from 'node:fs';
import { exposeDesktopBridge } from '../support/desktopDriver';
import { test as desktopTest } from '../support/desktopTest';
import { scratchFolder } from '../support/scratchFolder';
import { makeSigningCertificate, validUntilText } from '../support/signingCertificate';
import { expect, openSignedIn, test } from '../support/signedIn';
import { demoOwner, demoTenantId, standin } from '../support/standin';
import { textPdf } from '../support/textPdf';
import { DianActivationCard, type CopiedTestNumbering } from './dianActivationPage';
import { blockOffMachineRequests, drawnTextImage } from '../support/offMachineRequests';
import { dateFieldText } from '../support/dateFieldText';

// "Activación DIAN" against the stand-in playing the authority's enablement
// environment: the owner's walk to an accepted test set, the refusals that
// must keep the stored data, the resolution documents read in the browser,
// and the production numbering.

test.beforeEach(() => standin.reset());

const scratch = scratchFolder('dian-activation-');
const certificatePassword = 'firma-demo-2468';

const copied: CopiedTestNumbering = {
  softwareId: 'a1b2c3d4-0000-4000-8000-000000000001',
  testSetId: 'a1b2c3d4-0000-4000-8000-000000000002',
  prefix: 'SETP',
  authorizationNumber: '18760000001',
  rangeFrom: '990000000',
  rangeTo: '995000000',
  validFrom: '2019-01-19',
  validUntil: '2030-01-19',
};

// A complete configuration as the stand-in would hold it after step 3, with a real certificate.
function completeActivation(certificate: string, password: string, counts = { invoices: 30, creditNotes: 10, debitNotes: 10 }) {
  return {
    portalAccessConfirmed: true,
    softwareModeAssociated: true,
    softwareId: copied.softwareId,
    testSetId: copied.testSetId,
    testPrefix: copied.prefix,
    testAuthorizationNumber: copied.authorizationNumber,
    testRangeFrom: copied.rangeFrom,
    testRangeTo: copied.rangeTo,
    testValidFrom: copied.validFrom,
    testValidUntil: copied.validUntil,
    testRequiredInvoices: counts.invoices,
    testRequiredCreditNotes: counts.creditNotes,
    testRequiredDebitNotes: counts.debitNotes,
    issuerCityCode: '11001',
    softwarePin: '12345',
    technicalKey: 'fc8eac422eba16e22ffd8c6f94b3f40a6e38162c',
    certificateFileName: 'firma.p12',
    certificatePassword: password,
    certificateBase64: readFileSync(certificate).toString('base64'),
  };
}

async function openCard(page: Page, signedIn: (user: typeof demoOwner) => Promise<void>): Promise<DianActivationCard> {
  await signedIn(demoOwner);
  return DianActivationCard.open(page);
}

const advanceCalls = async () =>
  (await standin.requests()).filter((request) => request.method === 'POST' && request.path === '/v1/settings/dian-activation/test-set/advance').length;

test('an owner walks from step 1 to an accepted test set with a certificate made by openssl', async ({ page, signedIn }) => {
  test.setTimeout(90_000);
  const certificate = makeSigningCertificate(scratch(), 'firma.p12', certificatePassword);
  const card = await openCard(page, signedIn);
  await card.expectStep(1);
  await card.confirmPortalAccess();
  await card.copyTestNumbering(copied);
  await card.storeProtectedData({ pin: '12345', technicalKey: 'fc8eac422eba16e22ffd8c6f94b3f40a6e38162c', certificate, certificatePassword, cityCode: '11001' });

  // The protected values are gone from the fields and kept by the server only.
  await card.goToStep(3, 'Datos seguros');
  for (const label of ['PIN del software (máximo 5 caracteres)', 'Llave técnica', 'Contraseña del certificado']) {
    await expect(card.field(label), label).toHaveValue('');
    await expect(card.field(label), label).toHaveAttribute('placeholder', 'Guardado · escribe solo para reemplazar');
  }
  await expect(card.card.getByText('Guardado: firma.p12')).toBeVisible();
  expect((await standin.tenant(demoTenantId)).dian.storedSecrets).toEqual(['certificateBase64', 'certificatePassword', 'softwarePin', 'technicalKey']);
  await card.goToStep(4, 'Verificar');

  await expect(card.button('Iniciar TestSet automático')).toBeDisabled();
  await card.validate();
  await expect(card.notice).toContainText(`Certificado vigente hasta ${validUntilText(certificate, certificatePassword)}.`);
  await card.button('Iniciar TestSet automático').click();
  await expect(card.progress()).toHaveText('Progreso: 50 de 50 aceptados.', { timeout: 20_000 });
  await expect(card.card.getByText('Pruebas aceptadas. Confirma “Habilitado” en el portal DIAN.', { exact: false })).toBeVisible();
  await expect(card.button('Iniciar TestSet automático')).toHaveCount(0);
  expect(await advanceCalls()).toBe(5);
  const held = (await standin.tenant(demoTenantId)).dian;
  expect([held.run?.status, held.numbering.habilitationAccepted]).toEqual(['accepted', true]);
});

test('a wrong certificate password is refused at validation and the test set stays closed', async ({ page, signedIn }) => {
  const certificate = makeSigningCertificate(scratch(), 'clave-errada.p12', certificatePassword);
  await standin.reset({ dian: { [demoTenantId]: { activation: completeActivation(certificate, 'otra-clave') } } });
  const card = await openCard(page, signedIn);
  await card.expectStep(4);
  await card.validate();
  await expect(card.error).toHaveText('No pudimos confirmar la configuración de esta empresa. Vuelve a validarla.');
  await expect(card.button('Iniciar TestSet automático')).toBeDisabled();
  expect((await standin.tenant(demoTenantId)).dian.run).toBeNull();
});

test('a tab switch during the run stops the advances, and a reload opens at step 4 with the run read back', async ({ page, signedIn }) => {
  const certificate = makeSigningCertificate(scratch(), 'larga.p12', certificatePassword);
  // 300 documents: thirty advances, far more than the seconds this test waits.
  const counts = { invoices: 100, creditNotes: 100, debitNotes: 100 };
  await standin.reset({ dian: { [demoTenantId]: { activation: completeActivation(certificate, certificatePassword, counts) } } });
  const card = await openCard(page, signedIn);
  await card.validate();
  await card.button('Iniciar TestSet automático').click();
  await expect.poll(advanceCalls, { timeout: 10_000 }).toBeGreaterThanOrEqual(2);

  await page.getByRole('tab', { name: 'Facturación' }).click();
  const atSwitch = await advanceCalls();
  await page.waitForTimeout(3_000);
  expect(await advanceCalls(), 'no advance after the tab was left').toBeLessThanOrEqual(atSwitch + 1);
  const stopped = await advanceCalls();
  await page.waitForTimeout(2_000);
  expect(await advanceCalls()).toBe(stopped);

  // Coming back is a fresh visit: the run as the server holds it, to be continued after a new validation.
  await page.getByRole('tab', { name: 'Configuración' }).click();
  await card.waitUntilLoaded();
  const accepted = (await standin.tenant(demoTenantId)).dian.run!.acceptedDocuments;
  await expect(card.progress()).toHaveText(`Progreso: ${accepted} de 300 aceptados.`);
  await expect(card.button('Continuar TestSet automático')).toBeDisabled();

  await page.reload();
  const reloaded = await DianActivationCard.open(page);
  await reloaded.expectStep(4);
  await expect(reloaded.progress()).toHaveText(`Progreso: ${accepted} de 300 aceptados.`);
});

test('after a failed read the card shows its error and the blank view with the saves disabled; the next visit reads again', async ({ page, signedIn }) => {
  await standin.reset({ dian: { [demoTenantId]: { activation: { portalAccessConfirmed: true, softwareId: copied.softwareId, testSetId: copied.testSetId } } } });
  const before = (await standin.tenant(demoTenantId)).dian;
  const unavailable = 'El servicio de activación DIAN no está disponible.';
  await standin.inject({ path: '/v1/settings/dian-activation', method: 'GET', status: 503, body: { error: { message: unavailable } } });
  const card = await openCard(page, signedIn);
  await expect(card.error).toHaveText(unavailable);
  await card.expectStep(1);
  const confirmation = card.card.getByRole('checkbox', { name: 'Confirmo que puedo entrar a DIAN con la empresa correcta.' });
  await expect(confirmation).not.toBeChecked();
  await expect(card.button('Guardar y ver instrucciones DIAN')).toBeDisabled();
  await card.goToStep(2, 'Portal DIAN');
  await expect(card.field('Software ID')).toHaveValue('');
  for (const name of ['Guardar avance', 'Guardar datos copiados de DIAN']) await expect(card.button(name), name).toBeDisabled();
  expect((await standin.requests()).filter((request) => request.method === 'PUT' && request.path === '/v1/settings/dian-activation')).toEqual([]);
  expect((await standin.tenant(demoTenantId)).dian).toEqual(before);

  await card.settings.leaveAndComeBack('Facturación');
  await card.waitUntilLoaded();
  await expect(card.error).toHaveCount(0);
  await card.expectStep(2);
  await expect(card.field('Software ID')).toHaveValue(copied.softwareId);
  await expect(card.button('Guardar datos copiados de DIAN')).toBeEnabled();
});

// The modules and files of document reading: the PDF library and its worker, and the recogniser's own files.
const readingLibrary = /pdfLibrary|pdf\.worker|\/document-reading\//;

const resolutionLines = (prefix: string, number: string) => [
  'RESOLUCIÓN DE AUTORIZACIÓN DE NUMERACIÓN DE FACTURACIÓN',
  `Número de autorización: ${number}`,
  `Prefijo: ${prefix}`,
  'Rango autorizado desde 1 hasta 5.000',
  'Fecha de inicio: 2026-01-15',
  'Fecha de vencimiento: 15/01/2028',
];

test('a resolution PDF is read in the browser, listed complete, refused again under another name, and fills the numbering that is saved', async ({ page, signedIn }) => {
  const pdf = textPdf(resolutionLines('FV', '18764000001234'));
  const requested: string[] = [];
  page.context().on('request', (request) => requested.push(request.url()));
  const card = await openCard(page, signedIn);
  await card.goToStep(3, 'Datos seguros');
  // The page opens without the PDF library and the recogniser; the PDF library comes with the first PDF.
  expect(requested.filter((address) => readingLibrary.test(address))).toEqual([]);
  const documents = card.documents();
  await documents.upload({ name: 'resolucion-fv.pdf', mimeType: 'application/pdf', buffer: pdf });
  await expect(documents.message).toHaveText('Resolución guardada. Tendral leyó los datos para autocompletar la numeración.', { timeout: 20_000 });
  expect(requested.some((address) => /pdfLibrary/.test(address))).toBe(true);
  expect(requested.filter((address) => /\/document-reading\/recogniser\//.test(address))).toEqual([]);
  await expect(documents.entry('resolucion-fv.pdf')).toContainText('FV · Resolución 18764000001234 · 1–5000');
  await expect(documents.entry('resolucion-fv.pdf').getByRole('button', { name: 'Leer datos para numeración' })).toHaveCount(0);

  await documents.upload({ name: 'copia-renombrada.pdf', mimeType: 'application/pdf', buffer: pdf });
  await expect(documents.message).toHaveText('Esta resolución ya está guardada para este tenant.');
  const held = (await standin.tenant(demoTenantId)).dian;
  expect(held.documents.map((row) => [row.file_name, row.upload_status])).toEqual([['resolucion-fv.pdf', 'uploaded']]);
  expect(held.storedFiles.map(({ contentType, cacheControl, size }) => ({ contentType, cacheControl, size }))).toEqual([
    { contentType: 'application/pdf', cacheControl: 'max-age=3600', size: pdf.length },
  ]);

  await card.goToStep(5, 'Numeración');
  const numbering = card.numbering();
  await expect(numbering.getByRole('status')).toHaveText('Datos tomados de resolucion-fv.pdf. Revísalos y escribe únicamente la primera factura en Tendral.');
  const expected = {
    'Número de autorización DIAN': '18764000001234',
    'Prefijo autorizado': 'FV',
    'Rango autorizado: desde': '1',
    'Rango autorizado: hasta': '5000',
    'Válida desde': dateFieldText('2026-01-15'),
    'Válida hasta': dateFieldText('2028-01-15'),
    'Primera factura en Tendral': '',
  };
  for (const [label, value] of Object.entries(expected)) await expect(numbering.getByLabel(label, { exact: true }), label).toHaveValue(value);
  await numbering.getByLabel('Primera factura en Tendral', { exact: true }).fill('251');
  await expect(numbering.getByText('Próxima factura: FV 251')).toBeVisible();
  await numbering.getByRole('checkbox', { name: /Confirmé el siguiente consecutivo con la contadora/ }).check();
  await numbering.getByRole('button', { name: 'Guardar y seleccionar numeración' }).click();
  await expect(numbering.getByRole('status')).toHaveText('Numeración guardada. La próxima factura usará FV 251. La emisión requiere habilitación y verificación final.');
  const saved = (await standin.tenant(demoTenantId)).dian.numbering;
  expect([saved.currentPrefix, saved.currentCounter, saved.resolutions.map((entry) => entry.isSelected)]).toEqual(['FV', 251, [true]]);

  // The billing profile prints the selected resolution (the bootstrap stays in memory for 2 seconds).
  await page.waitForTimeout(2_100);
  await card.settings.leaveAndComeBack('Facturación');
  const profile = await card.settings.openSection('Presentación y datos de factura');
  await expect(profile.getByLabel('Prefijo electrónica', { exact: true })).toHaveValue('FV');
  await expect(profile.getByLabel('Autorización de numeración DIAN', { exact: true })).toHaveValue('18764000001234');
  await expect(profile.getByLabel('Rango hasta', { exact: true })).toHaveValue('5000');
});

test('an image drawn on a canvas is read by text recognition while every request off this machine is blocked', async ({ page, signedIn }) => {
  test.setTimeout(120_000);
  const { requested, blocked } = await blockOffMachineRequests(page.context());
  const card = await openCard(page, signedIn);
  await card.goToStep(3, 'Datos seguros');
  const lines = ['RESOLUCION DE NUMERACION', 'Numero de autorizacion: 18764000005678', 'Prefijo: FV', 'Rango autorizado desde 1 hasta 9000', 'Fecha de inicio: 2026-02-01', 'Fecha de vencimiento: 01/02/2028'];
  const png = await drawnTextImage(page, lines, { width: 1400, lineHeight: 80 });
  const documents = card.documents();
  await documents.upload({ name: 'resolucion-escaneada.png', mimeType: 'image/png', buffer: png });
  await expect(documents.message).toHaveText('Resolución guardada. Tendral leyó los datos para autocompletar la numeración.', { timeout: 90_000 });
  await expect(documents.entry('resolucion-escaneada.png')).toContainText('FV · Resolución 18764000005678 · 1–9000');
  expect(blocked).toEqual([]);
  // The worker, the engine and the Spanish data came from the app's own origin.
  const recogniserFiles = requested.filter((address) => address.includes('/document-reading/recogniser/')).map((address) => new URL(address).pathname.split('/').pop());
  expect(new Set(recogniserFiles)).toEqual(new Set(['worker.min.js', 'tesseract-core-simd-lstm.js', 'tesseract-core-simd-lstm.wasm', 'spa.traineddata.gz']));
});

test('with emission enabled the numbering form is disabled', async ({ page, signedIn }) => {
  await standin.reset({ dian: { [demoTenantId]: { emissionEnabled: true } } });
  const card = await openCard(page, signedIn);
  await card.goToStep(5, 'Numeración');
  const numbering = card.numbering();
  await expect(numbering).toContainText('Estado: Emisión activada para esta empresa.');
  for (const label of ['Número de autorización DIAN', 'Prefijo autorizado', 'Primera factura en Tendral', 'Llave técnica de esta resolución']) {
    await expect(numbering.getByLabel(label, { exact: true }), label).toBeDisabled();
  }
  await expect(numbering.getByRole('button', { name: 'Guardar y seleccionar numeración' })).toBeDisabled();
  await expect(numbering.getByRole('button', { name: 'Agregar otra resolución' })).toBeDisabled();
});

desktopTest('in the desktop shell the keyed links open through the real bridge, which opens each address the page links to', async ({ page, desktop }) => {
  await exposeDesktopBridge(page, desktop);
  await openSignedIn(page, demoOwner);
  const card = await DianActivationCard.open(page);
  const opened: string[] = [];
  // A click must not follow the link: no new window opens.
  page.context().on('page', (popup) => opened.push(popup.url()));

  const clickAndExpectOpened = async (link: Locator) => {
    const address = await link.getAttribute('href');
    expect(address).toMatch(/^https:\/\//);
    const before = desktop.openedAddresses().length;
    await link.click();
    await expect.poll(() => desktop.openedAddresses().slice(before)).toEqual([address]);
  };

  await card.goToStep(1, 'Requisitos');
  await clickAndExpectOpened(card.card.getByRole('link', { name: 'Ver requisitos oficiales' }));
  await clickAndExpectOpened(card.card.getByRole('link', { name: 'Ver guía DIAN' }));
  await card.goToStep(2, 'Portal DIAN');
  await clickAndExpectOpened(card.card.getByRole('link', { name: 'Abrir portal DIAN en el navegador' }));
  await card.goToStep(3, 'Datos seguros');
  await card.card.getByText('No tengo el certificado: cómo conseguirlo').click();
  await clickAndExpectOpened(card.card.getByRole('link', { name: 'Solicitar certificado en Andes SCD' }));
  await clickAndExpectOpened(card.card.getByRole('link', { name: 'Ver requisito oficial DIAN' }));
  await card.goToStep(5, 'Numeración');
  const numbering = card.numbering();
  await clickAndExpectOpened(numbering.getByRole('link', { name: 'DIAN · Facturando electrónicamente' }));
  await clickAndExpectOpened(numbering.getByRole('link', { name: 'Ver guía DIAN' }));

  const requirements = 'https://micrositios.dian.gov.co/sistema-de-facturacion-electronica/que-requieres-para-factura-electronicamente/';
  expect(desktop.openedAddresses()).toEqual([
    requirements,
    'https://micrositios.dian.gov.co/sistema-de-facturacion-electronica/instructivo-de-registro-y-habilitacion-en-factura-electronica-dian/',
    'https://catalogo-vpfe-hab.dian.gov.co/User/Login',
    'https://tiendaweb.andesscd.com.co/auth/login',
    requirements,
    'https://catalogo-vpfe.dian.gov.co/User/Login',
    'https://www.dian.gov.co/impuestos/factura-electronica/como-hacerlo/Paginas/ser-facturador-electronico.aspx',
  ]);
  expect(opened).toEqual([]);
  await expect(card.error).toHaveCount(0);
});
