import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { createDianActivation } from '../src/api/dian/dianActivation.mjs';
import { runDianPreflight } from '../src/api/dian/dianPreflight.mjs';
import { makeCertificate } from '../test-support/certificates.mjs';
import { demoTenant, otherTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// The enablement with the tax authority as the wizard drives it: who may do
// what, the checks of a save (a refusal keeps everything), the protected
// values that never come back, the preflight that opens the real PKCS#12,
// and the test set.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;
const path = '/v1/settings/dian-activation';

const configuration = async (tenantId = demoTenant.id) => (await owner.api('GET', path, tenantId)).body.configuration;
const held = async (tenantId = demoTenant.id) => (await (await fetch(`${standIn.origin}/__standin/tenants?id=${tenantId}`)).json()).dian;
const save = (body, tenantId = demoTenant.id) => owner.api('PUT', path, tenantId, body);

const certificatePassword = 'clave-firma-1';
const certificate = makeCertificate({ password: certificatePassword });

const copiedFromPortal = {
  portalAccessConfirmed: true,
  softwareModeAssociated: true,
  softwareId: 'a1b2c3d4-0000-4000-8000-000000000001',
  testSetId: 'a1b2c3d4-0000-4000-8000-000000000002',
  testPrefix: 'SETP',
  testAuthorizationNumber: '18760000001',
  testRangeFrom: '990000000',
  testRangeTo: '995000000',
  testValidFrom: '2019-01-19',
  testValidUntil: '2030-01-19',
};
const protectedData = {
  issuerCityCode: '11001',
  softwarePin: '12345',
  technicalKey: 'fc8eac422eba16e22ffd8c6f94b3f40a6e38162c',
  certificatePassword,
  certificateFileName: 'firma.p12',
  certificateBase64: certificate.bytes.toString('base64'),
};

describe('dian activation: access', () => {
  it('lets a member read and refuses every write of an operator with 403, changing nothing', async () => {
    for (const read of [path, `${path}/test-set`, '/v1/settings/dian-numbering']) {
      assert.equal((await caja.api('GET', read, demoTenant.id)).status, 200, read);
    }
    const before = await held();
    const writes = [
      ['PUT', path, copiedFromPortal],
      ['POST', `${path}/preflight`],
      ['POST', `${path}/test-set/start`],
      ['POST', `${path}/test-set/advance`],
      ['PUT', '/v1/settings/dian-numbering', {}],
    ];
    for (const [method, route, body] of writes) {
      const answer = await caja.api(method, route, demoTenant.id, body);
      assert.deepEqual([answer.status, answer.body.error.message], [403, 'Solo Dirección puede cambiar esta configuración.'], route);
    }
    assert.deepEqual(await held(), before);
  });
});

describe('PUT /v1/settings/dian-activation', () => {
  it('refuses each bad value with its Spanish reason and keeps the stored record', async () => {
    assert.equal((await save({ ...copiedFromPortal, ...protectedData })).status, 200);
    const before = await held();
    const oversized = Buffer.alloc(280_001).toString('base64');
    const cases = [
      [{ testPrefix: 'SETPX' }, 'El prefijo de pruebas admite hasta 4 letras mayúsculas o números.'],
      [{ testPrefix: 'se-t' }, 'El prefijo de pruebas admite hasta 4 letras mayúsculas o números.'],
      [{ testRangeFrom: '1.000' }, 'Los rangos DIAN deben contener solo números.'],
      // Beyond 2^53 a float would call these equal.
      [{ testRangeFrom: '9007199254740993', testRangeTo: '9007199254740992' }, 'El rango inicial no puede superar el rango final.'],
      [{ testValidUntil: '2030-02-31' }, 'Revisa la vigencia hasta: debe ser una fecha válida.'],
      [{ testRequiredInvoices: 0 }, 'Las facturas requeridas deben ser un número entero de 1 a 100.'],
      [{ testRequiredCreditNotes: 101 }, 'Las notas crédito requeridas deben ser un número entero de 0 a 100.'],
      [{ testRequiredDebitNotes: 2.5 }, 'Las notas débito requeridas deben ser un número entero de 0 a 100.'],
      [{ issuerCityCode: '1100' }, 'El código DIAN/DANE del municipio tiene 5 números.'],
      [{ issuerOrganizationTypeCode: '3' }, 'El tipo de contribuyente debe ser 1 (empresa) o 2 (persona natural).'],
      [{ issuerTaxSchemeCode: '02' }, 'El impuesto principal debe ser 01, 04, ZA o ZZ.'],
      [{ softwarePin: '123456' }, 'El PIN del software admite máximo 5 caracteres.'],
      [{ certificateFileName: 'resolucion.pdf', certificateBase64: 'AAAA' }, 'El certificado de firma debe ser un archivo .p12 o .pfx.'],
      [{ certificateFileName: 'firma.p12', certificateBase64: 'data:application/x-pkcs12;base64,AAAA' }, 'El certificado no llegó como base64 válido.'],
      [{ certificateFileName: 'firma.p12', certificateBase64: oversized }, 'El certificado supera el tamaño permitido de 280 KB.'],
      [{ certificateBase64: 'AAAA' }, 'Envía el certificado junto con el nombre de su archivo.'],
    ];
    for (const [change, message] of cases) {
      const answer = await save({ ...copiedFromPortal, ...change });
      assert.deepEqual([answer.status, answer.body.error?.message], [400, message], JSON.stringify(change).slice(0, 80));
    }
    assert.deepEqual(await held(), before);
  });

  it('takes a certificate of exactly 280,000 bytes under a name in capitals, and a count of 0 notes', async () => {
    const answer = await save({ testRequiredCreditNotes: 0, certificateFileName: 'FIRMA.PFX', certificateBase64: Buffer.alloc(280_000).toString('base64') });
    assert.equal(answer.status, 200);
    assert.equal(answer.body.configuration.certificateFileName, 'FIRMA.PFX');
    assert.equal(answer.body.configuration.testRequiredCreditNotes, 0);
  });

  it('keeps the protected values without ever answering them, and a later save without them keeps them', async () => {
    const first = await save({ ...copiedFromPortal, ...protectedData });
    const second = await save({ ...copiedFromPortal, issuerCityCode: '05001', softwarePin: '', technicalKey: '' });
    for (const answer of [first, second, { body: { configuration: await configuration() } }]) {
      const text = JSON.stringify(answer.body);
      for (const secret of [protectedData.softwarePin, protectedData.technicalKey, certificatePassword, protectedData.certificateBase64.slice(0, 40)]) {
        assert.ok(!text.includes(secret), 'a protected value came back');
      }
    }
    const { hasSoftwarePin, hasTechnicalKey, hasCertificate, hasCertificatePassword, certificateFileName, issuerCityCode } = second.body.configuration;
    assert.deepEqual(
      { hasSoftwarePin, hasTechnicalKey, hasCertificate, hasCertificatePassword, certificateFileName, issuerCityCode },
      { hasSoftwarePin: true, hasTechnicalKey: true, hasCertificate: true, hasCertificatePassword: true, certificateFileName: 'firma.p12', issuerCityCode: '05001' },
    );
  });

  it('works out the next step, the status and the readiness as the steps are saved', async () => {
    const progress = async () => {
      const { nextStep, status, readyForAutomaticTestSet, issuerProfileReady } = await configuration();
      return [nextStep, status, readyForAutomaticTestSet, issuerProfileReady];
    };
    assert.deepEqual(await progress(), ['access_dian_portal', 'not_started', false, false]);
    await save({ portalAccessConfirmed: true });
    assert.deepEqual(await progress(), ['associate_software', 'in_progress', false, false]);
    await save({ ...copiedFromPortal, testValidUntil: '  ' });
    assert.deepEqual(await progress(), ['associate_software', 'in_progress', false, false], 'a blank date leaves the test numbering incomplete');
    await save({ ...copiedFromPortal, issuerCityCode: '11001' });
    assert.deepEqual(await progress(), ['store_protected_data', 'in_progress', false, true]);
    await save(protectedData);
    assert.deepEqual(await progress(), ['validate_and_run_test_set', 'ready_for_tests', true, true]);
  });

  it('holds a complete tenant whose connection is not configured at "configure_connector_service", refusing validation and the test set', async () => {
    const held = await configuration(otherTenant.id);
    assert.deepEqual([held.nextStep, held.readyForAutomaticTestSet, held.hasCertificate], ['configure_connector_service', false, true]);
    for (const route of ['preflight', 'test-set/start']) {
      assert.equal((await owner.api('POST', `${path}/${route}`, otherTenant.id)).status, 409, route);
    }
  });
});

describe('POST /v1/settings/dian-activation/preflight', () => {
  it('opens the stored PKCS#12 with its password and answers the certificate\'s end of validity', async () => {
    assert.equal((await owner.api('POST', `${path}/preflight`, demoTenant.id)).status, 409, 'a blank configuration is not ready');
    await save({ ...copiedFromPortal, ...protectedData });
    const answer = await owner.api('POST', `${path}/preflight`, demoTenant.id);
    assert.equal(answer.status, 200);
    assert.equal(answer.body.tenantId, demoTenant.id);
    assert.equal(answer.body.ready, true);
    assert.equal(answer.body.certificate.validUntil, certificate.validUntil.toISOString());
  });

  it('answers ready false with a notice for a wrong password, and the record needs attention until the next save', async () => {
    await save({ ...copiedFromPortal, ...protectedData, certificatePassword: 'otra-clave' });
    const answer = await owner.api('POST', `${path}/preflight`, demoTenant.id);
    assert.deepEqual([answer.status, answer.body.ready], [200, false]);
    assert.match(answer.body.notice, /contraseña del certificado no abre/);
    assert.equal((await configuration()).status, 'needs_attention');
    await save({ certificatePassword });
    assert.equal((await configuration()).status, 'ready_for_tests');
  });

  it('answers ready false for a certificate that has expired', () => {
    const activation = createDianActivation({ ...copiedFromPortal, ...protectedData });
    const afterExpiry = new Date(certificate.validUntil.getTime() + 1000);
    const answer = runDianPreflight(demoTenant.id, activation, afterExpiry);
    assert.equal(answer.ready, false);
    assert.match(answer.notice, /vencido/);
    assert.equal(answer.certificate.validUntil, certificate.validUntil.toISOString());
  });
});

describe('the test set', () => {
  it('runs the required documents to acceptance, ten per advance, and marks the numbering as accepted', async () => {
    assert.deepEqual((await owner.api('GET', `${path}/test-set`, demoTenant.id)).body, { run: null });
    await save({ ...copiedFromPortal, ...protectedData });
    const started = await owner.api('POST', `${path}/test-set/start`, demoTenant.id);
    assert.deepEqual(
      [started.body.run.status, started.body.run.acceptedDocuments, started.body.run.totalDocuments],
      ['running', 0, 50],
    );
    assert.equal((await configuration()).status, 'testing');
    const again = await owner.api('POST', `${path}/test-set/start`, demoTenant.id);
    assert.equal(again.body.run.id, started.body.run.id, 'a running run continues');

    const accepted = [];
    for (let advance = 0; advance < 5; advance += 1) {
      accepted.push((await owner.api('POST', `${path}/test-set/advance`, demoTenant.id)).body.run.acceptedDocuments);
    }
    assert.deepEqual(accepted, [10, 20, 30, 40, 50]);
    const { run } = (await owner.api('GET', `${path}/test-set`, demoTenant.id)).body;
    assert.equal(run.status, 'accepted');
    assert.equal((await configuration()).status, 'accepted');
    assert.equal((await owner.api('GET', '/v1/settings/dian-numbering', demoTenant.id)).body.habilitationAccepted, true);
    assert.equal((await owner.api('POST', `${path}/test-set/advance`, demoTenant.id)).status, 409);
  });
});
