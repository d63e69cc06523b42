import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, otherTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// The production numbering, and the resolution documents in the hosted table
// and bucket, as the numbering panel and the document manager use them.

const standIn = standInResetForEachTest('direccion', 'caja', 'otra');
const [owner, caja, otra] = standIn.users;
const path = '/v1/settings/dian-numbering';

const held = async (tenantId = demoTenant.id) => (await (await fetch(`${standIn.origin}/__standin/tenants?id=${tenantId}`)).json());
const billingProfile = async () => (await owner.api('GET', '/v1/commercial/bootstrap', demoTenant.id)).body.billingProfile;

const resolution = {
  authorizationNumber: '18764000000001',
  prefix: 'FE',
  rangeFrom: 1,
  rangeTo: 5000,
  nextNumber: 251,
  validFrom: '2026-01-15',
  validUntil: '2028-01-15',
  expectedCounter: 0,
  expectedPrefix: '',
  exclusiveUseConfirmed: true,
  technicalKey: 'llave-produccion-fe',
};

async function resetWith(body) {
  const answer = await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
  assert.equal(answer.status, 200);
}

describe('PUT /v1/settings/dian-numbering', () => {
  it('creates and selects the resolution, moves the counter and prefix, and the billing profile shows it', async () => {
    const answer = await owner.api('PUT', path, demoTenant.id, { ...resolution, prefix: 'fe' });
    assert.equal(answer.status, 200);
    assert.ok(!JSON.stringify(answer.body).includes(resolution.technicalKey), 'the technical key never comes back');
    const [saved] = answer.body.resolutions;
    assert.deepEqual(
      { ...answer.body, resolutions: undefined },
      { emissionEnabled: false, habilitationAccepted: false, currentCounter: 251, currentPrefix: 'FE', resolutions: undefined },
    );
    assert.deepEqual({ ...saved, id: undefined }, {
      id: undefined, authorizationNumber: '18764000000001', prefix: 'FE', rangeFrom: 1, rangeTo: 5000, nextNumber: 251,
      validFrom: '2026-01-15', validUntil: '2028-01-15', isSelected: true, hasTechnicalKey: true,
    });
    const profile = await billingProfile();
    assert.deepEqual(
      [profile.electronicPrefix, profile.invoiceResolutionNumber, profile.invoiceAuthorizationFrom, profile.invoiceAuthorizationTo, profile.invoiceRangeFrom, profile.invoiceRangeTo],
      ['FE', '18764000000001', '2026-01-15', '2028-01-15', 1, 5000],
    );

    // Editing it by id without a key keeps the stored key; a second resolution takes the selection.
    const edited = await owner.api('PUT', path, demoTenant.id, { ...resolution, id: saved.id, nextNumber: 300, technicalKey: undefined, expectedCounter: 251, expectedPrefix: 'FE' });
    assert.deepEqual([edited.body.resolutions.length, edited.body.resolutions[0].hasTechnicalKey, edited.body.currentCounter], [1, true, 300]);
    const other = await owner.api('PUT', path, demoTenant.id, { ...resolution, prefix: 'FEB', technicalKey: undefined, expectedCounter: 300, expectedPrefix: 'FE' });
    assert.deepEqual(other.body.resolutions.map((entry) => [entry.prefix, entry.isSelected, entry.hasTechnicalKey]), [['FE', false, true], ['FEB', true, false]]);
  });

  it('refuses bad input with 400, a stale counter or prefix with 409, and anything while emission is on, changing nothing', async () => {
    const before = await held();
    const cases = [
      [{ prefix: 'FEXYZ' }, 400, 'El prefijo autorizado tiene de 1 a 4 letras o números.'],
      [{ prefix: '' }, 400, 'El prefijo autorizado tiene de 1 a 4 letras o números.'],
      [{ rangeTo: 2_147_483_647 }, 400, 'El rango y la primera factura deben ser números enteros de 1 a 2.147.483.646.'],
      [{ rangeFrom: 0 }, 400, 'El rango y la primera factura deben ser números enteros de 1 a 2.147.483.646.'],
      [{ rangeFrom: 6000 }, 400, 'El rango inicial no puede superar el rango final.'],
      [{ nextNumber: 5001 }, 400, 'La primera factura debe estar dentro del rango autorizado.'],
      [{ validUntil: '2028-02-30' }, 400, 'Revisa las fechas de vigencia de la resolución.'],
      [{ validFrom: '2029-01-01' }, 400, 'La vigencia inicial no puede ser posterior a la final.'],
      [{ exclusiveUseConfirmed: false }, 400, 'Confirma que este prefijo y rango se usarán únicamente en Tendral.'],
      [{ expectedCounter: 7 }, 409, 'La numeración cambió mientras la revisabas. Vuelve a abrir este paso.'],
      [{ expectedPrefix: 'FE' }, 409, 'La numeración cambió mientras la revisabas. Vuelve a abrir este paso.'],
    ];
    for (const [change, status, message] of cases) {
      const answer = await owner.api('PUT', path, demoTenant.id, { ...resolution, ...change });
      assert.deepEqual([answer.status, answer.body.error?.message], [status, message], JSON.stringify(change));
    }
    assert.deepEqual((await held()).dian, before.dian);
    assert.deepEqual((await held()).settings.billingProfile, before.settings.billingProfile);

    await resetWith({ dian: { [demoTenant.id]: { emissionEnabled: true } } });
    const seededOwner = await signIn(standIn.origin, 'direccion');
    const locked = await seededOwner.api('PUT', path, demoTenant.id, resolution);
    assert.deepEqual([locked.status, locked.body.error.message], [409, 'La emisión electrónica está activa: la numeración no se puede cambiar desde aquí.']);
    assert.deepEqual((await seededOwner.api('GET', path, demoTenant.id)).body.resolutions, []);
  });
});

const table = 'dian_numbering_resolution_documents';
const columns = 'id,file_name,file_size_bytes,storage_path,upload_status,resolution_status,authorization_number,prefix,range_from,range_to,valid_from,valid_until,created_at';
const single = { Prefer: 'return=representation', Accept: 'application/vnd.pgrst.object+json' };
const pdfBytes = Buffer.from('%PDF-1.4\nresolución de prueba\n%%EOF\n');
const sha = createHash('sha256').update(pdfBytes).digest('hex');

const rowFor = (tenantId, overrides = {}) => {
  const id = overrides.id ?? crypto.randomUUID();
  return {
    id,
    tenant_id: tenantId,
    content_sha256: sha,
    environment: 'production',
    file_name: 'resolucion.pdf',
    file_size_bytes: pdfBytes.length,
    mime_type: 'application/pdf',
    resolution_status: 'pending_review',
    storage_path: `${tenantId}/${id}.pdf`,
    upload_status: 'uploading',
    ...overrides,
  };
};

describe('the hosted table of resolution documents and its bucket', () => {
  it('stores a document once per content and tenant, refusing the same bytes again with 23505', async () => {
    const row = rowFor(demoTenant.id);
    const inserted = await owner.restWith('POST', `${table}?select=${columns}`, single, row);
    assert.equal(inserted.status, 201);
    assert.equal(inserted.body.id, row.id);
    assert.equal(inserted.body.upload_status, 'uploading');
    assert.ok(!Number.isNaN(Date.parse(inserted.body.created_at)));

    const again = await owner.restWith('POST', `${table}?select=${columns}`, single, rowFor(demoTenant.id, { file_name: 'otro-nombre.pdf' }));
    assert.deepEqual([again.status, again.body.code], [409, '23505']);
    // The same bytes belong to another tenant freely.
    assert.equal((await owner.restWith('POST', `${table}?select=${columns}`, single, rowFor(otherTenant.id))).status, 201);
    assert.equal((await held()).dian.documents.length, 1);
  });

  it('updates a row by its filters and lists the tenant\'s uploaded rows newest first', async () => {
    const older = rowFor(demoTenant.id);
    const newer = rowFor(demoTenant.id, { content_sha256: 'a'.repeat(64) });
    await owner.restWith('POST', table, {}, older);
    await new Promise((done) => setTimeout(done, 5));
    await owner.restWith('POST', table, {}, newer);
    for (const row of [older, newer]) {
      const changed = await owner.restWith('PATCH', `${table}?id=eq.${row.id}&tenant_id=eq.${demoTenant.id}&select=${columns}`, single, { upload_status: 'uploaded', prefix: 'FE', range_from: 1 });
      assert.deepEqual([changed.status, changed.body.upload_status, changed.body.prefix], [200, 'uploaded', 'FE']);
    }
    const listed = await caja.rest('GET', `${table}?select=${columns}&tenant_id=eq.${demoTenant.id}&upload_status=eq.uploaded&order=created_at.desc&limit=10`);
    assert.deepEqual(listed.body.map((row) => row.id), [newer.id, older.id]);
    assert.deepEqual(Object.keys(listed.body[0]), columns.split(','));
  });

  it('keeps each tenant\'s rows to its members, writes to its managers, and paths inside its folder', async () => {
    const row = rowFor(demoTenant.id);
    assert.equal((await caja.restWith('POST', table, {}, row)).status, 403, 'an operator only reads');
    assert.equal((await otra.restWith('POST', table, {}, row)).status, 403, 'a manager of another tenant');
    const outside = await owner.restWith('POST', table, {}, rowFor(demoTenant.id, { storage_path: `${otherTenant.id}/x.pdf` }));
    assert.deepEqual([outside.status, outside.body.code], [400, '23514']);
    await owner.restWith('POST', table, {}, row);
    assert.deepEqual((await otra.rest('GET', `${table}?tenant_id=eq.${demoTenant.id}`)).body, []);
    const patched = await owner.restWith('PATCH', `${table}?id=eq.${row.id}`, {}, { resolution_status: 'active' });
    assert.equal(patched.status, 400, 'the review state is set outside the web application');
  });

  it('uploads raw bytes with their type and cache control, replaces only with x-upsert, and lets members download them', async () => {
    const object = `dian-numbering-resolutions/${demoTenant.id}/doc.pdf`;
    const headers = { 'Content-Type': 'application/pdf', 'cache-control': 'max-age=3600', 'x-upsert': 'false' };
    assert.equal((await caja.storage('POST', object, headers, pdfBytes)).status, 403, 'an operator does not upload');
    assert.equal((await owner.storage('POST', object, headers, pdfBytes)).status, 200);
    assert.equal((await owner.storage('POST', object, headers, pdfBytes)).status, 400, 'no overwrite without x-upsert');
    assert.equal((await owner.storage('POST', object, { ...headers, 'x-upsert': 'true' }, pdfBytes)).status, 200);

    const downloaded = await caja.storage('GET', object);
    assert.deepEqual([downloaded.status, downloaded.contentType], [200, 'application/pdf']);
    assert.deepEqual(downloaded.bytes, pdfBytes);
    assert.equal((await otra.storage('GET', object)).status, 400, 'another tenant\'s member');
    assert.deepEqual((await held()).dian.storedFiles, [{ key: object, contentType: 'application/pdf', cacheControl: 'max-age=3600', size: pdfBytes.length }]);
  });
});
