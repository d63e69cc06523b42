import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { demoTenant, otherTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// The hosted customer tables as the customer correction writes them: one row
// matched on tenant, id and the document it still has, read back as one object.

const standIn = standInResetForEachTest('caja', 'otra');
const [caja, otra] = standIn.users;

const single = { Prefer: 'return=representation', Accept: 'application/vnd.pgrst.object+json' };
const columns = 'id,name,document_number,phone,email,address,city,country';
const changes = { name: 'Lucía Restrepo Arango', document_number: '1020304051', phone: '3001112233', email: 'lucia.r@example.test', address: 'Calle 11 # 5-20', city: 'Envigado', country: 'Colombia' };

const luciaFilter = (document = 'eq.1020304050') => `tenant_id=eq.${demoTenant.id}&id=eq.customer-lucia&document_number=${document}`;
const bootstrapLucia = async () => (await caja.api('GET', '/v1/commercial/bootstrap', demoTenant.id)).body.customers.find((customer) => customer.id === 'customer-lucia');

describe('hosted customers', () => {
  it('reads the bootstrap customers of the tenants the user belongs to only', async () => {
    const rows = (await caja.rest('GET', `customers?select=id,tenant_id,document_number&order=id.asc`)).body;
    assert.ok(rows.some((row) => row.id === 'customer-lucia' && row.document_number === '1020304050'));
    assert.ok(rows.every((row) => row.tenant_id === demoTenant.id));
    assert.deepEqual((await caja.rest('GET', `customers?select=id&tenant_id=eq.${otherTenant.id}`)).body, []);
  });

  it('corrects the record the bootstrap and the search serve, answering the row as one object', async () => {
    const answer = await caja.restWith('PATCH', `customers?${luciaFilter()}&select=${columns}`, single, changes);
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.body, { id: 'customer-lucia', ...changes });
    const customer = await bootstrapLucia();
    assert.equal(customer.name, 'Lucía Restrepo Arango');
    assert.equal(customer.documentNumber, '1020304051');
    assert.equal(customer.totalPurchasesCop, 350000, 'the figures stay');
    const found = (await caja.api('GET', '/v1/customers/search?q=arango', demoTenant.id)).body;
    assert.deepEqual(found.map((entry) => entry.id), ['customer-lucia']);
  });

  it('answers PGRST116 and changes nothing when no row matches', async () => {
    const before = await bootstrapLucia();
    const cases = [
      ['a document changed meanwhile', caja, luciaFilter('eq.999999')],
      ['a null document that is not null', caja, luciaFilter('is.null')],
      ['a tenant the user does not belong to', otra, luciaFilter()],
    ];
    for (const [label, user, filters] of cases) {
      const answer = await user.restWith('PATCH', `customers?${filters}&select=${columns}`, single, changes);
      assert.deepEqual([answer.status, answer.body.code], [406, 'PGRST116'], label);
    }
    assert.deepEqual(await bootstrapLucia(), before);
  });

  it('refuses with 23505 a document another customer of the tenant has, however punctuated', async () => {
    for (const document_number of ['80012345', '80.012.345', '222222222222']) {
      const answer = await caja.restWith('PATCH', `customers?${luciaFilter()}&select=${columns}`, single, { ...changes, document_number });
      assert.deepEqual([answer.status, answer.body.code], [409, '23505'], document_number);
    }
    assert.equal((await bootstrapLucia()).name, 'Lucía Restrepo');
  });

  it('refuses a column that is not the customer data', async () => {
    const answer = await caja.restWith('PATCH', `customers?${luciaFilter()}&select=${columns}`, single, { outstanding_balance_cop: 0 });
    assert.equal(answer.status, 400);
    assert.equal((await bootstrapLucia()).outstandingBalanceCop, 120000);
  });
});

describe('hosted legacy customers', () => {
  const tornillo = `tenant_id=eq.${otherTenant.id}&id=eq.legacy-customer-tornillo`;
  const legacyRow = async () => (await otra.rest('GET', `velmora_legacy_customers?select=*&id=eq.legacy-customer-tornillo`)).body[0];

  it('corrects an imported customer matched on its null document, and then no longer matches null', async () => {
    const body = { name: 'Ferretería El Tornillo SAS', document_number: '900123456', phone: '6044443322', email: '', address: 'Calle 50 # 45-20', city: '', country: 'Colombia' };
    const answer = await otra.restWith('PATCH', `velmora_legacy_customers?${tornillo}&document_number=is.null&select=${columns}`, single, body);
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.body, { id: 'legacy-customer-tornillo', ...body });
    assert.equal((await legacyRow()).document_number, '900123456');
    const again = await otra.restWith('PATCH', `velmora_legacy_customers?${tornillo}&document_number=is.null&select=${columns}`, single, body);
    assert.deepEqual([again.status, again.body.code], [406, 'PGRST116']);
  });

  it('is not written by a member of another tenant', async () => {
    const answer = await caja.restWith('PATCH', `velmora_legacy_customers?${tornillo}&document_number=is.null&select=${columns}`, single, { name: 'Otro' });
    assert.deepEqual([answer.status, answer.body.code], [406, 'PGRST116']);
    assert.equal((await legacyRow()).name, 'Ferretería El Tornillo');
  });
});
