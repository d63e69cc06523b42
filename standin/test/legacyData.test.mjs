import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { demoTenant, otherTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// The imported data of the legacy-data tenant (Otra Tienda) as the hosted
// tables answer it, and the completion of an imported customer.

const standIn = standInResetForEachTest('otra');
const [otra] = standIn.users;

const ofOtherTenant = `tenant_id=eq.${otherTenant.id}`;
const ids = (answer) => answer.body.map((row) => row.id);

describe('legacy tables', () => {
  it('answer the tenant\'s rows in the order asked for', async () => {
    const receivables = (order) => otra.rest('GET', `velmora_legacy_receivables?select=*&${ofOtherTenant}&order=${order}`);
    assert.deepEqual(ids(await receivables('issued_on.asc')), ['legacy-receivable-andina', 'legacy-receivable-tornillo', 'legacy-receivable-rosa']);
    assert.deepEqual(ids(await receivables('issued_on.desc')), ['legacy-receivable-rosa', 'legacy-receivable-tornillo', 'legacy-receivable-andina']);
    // Nulls last ascending unless asked first.
    assert.deepEqual(ids(await receivables('due_on.asc')), ['legacy-receivable-tornillo', 'legacy-receivable-rosa', 'legacy-receivable-andina']);
    assert.deepEqual(ids(await receivables('due_on.asc.nullsfirst')), ['legacy-receivable-andina', 'legacy-receivable-tornillo', 'legacy-receivable-rosa']);

    const customers = await otra.rest('GET', `velmora_legacy_customers?select=id,linked_customer_id,document_number&${ofOtherTenant}`);
    assert.deepEqual(customers.body, [
      { id: 'legacy-customer-tornillo', linked_customer_id: null, document_number: null },
      { id: 'legacy-customer-andina', linked_customer_id: 'customer-andina', document_number: '900777888' },
      { id: 'legacy-customer-rosa', linked_customer_id: null, document_number: 'SIN-ID-CLI-000417' },
    ]);
  });

  it('show nothing of a tenant the user does not belong to', async () => {
    const caja = await signIn(standIn.origin, 'caja');
    for (const table of ['velmora_legacy_customers', 'velmora_legacy_receivables', 'velmora_legacy_payment_allocations']) {
      assert.deepEqual(await caja.rest('GET', `${table}?select=*&${ofOtherTenant}`), { status: 200, body: [] }, table);
    }
  });
});

describe('hosted names', () => {
  it('answer 404 for an unknown table or procedure, also one named like a member of every object', async () => {
    for (const path of ['rpc/constructor', 'rpc/toString', 'rpc/link_other', 'constructor', '__proto__?select=*']) {
      const answer = await otra.rest(path.startsWith('rpc/') ? 'POST' : 'GET', path, path.startsWith('rpc/') ? {} : undefined);
      assert.equal(answer.status, 404, path);
    }
  });
});

describe('link_velmora_legacy_invoice_customer', () => {
  const completed = {
    name: 'Ferretería El Tornillo S.A.S.',
    documentNumber: '811022033',
    phone: '6044443322',
    email: '',
    address: 'Calle 50 # 45-20',
    city: 'Medellín',
    country: 'Colombia',
  };
  const link = (user, args) => user.rest('POST', 'rpc/link_velmora_legacy_invoice_customer', { p_tenant_id: otherTenant.id, ...args });
  const legacyCustomers = async () => (await otra.rest('GET', `velmora_legacy_customers?select=*&${ofOtherTenant}`)).body;
  const customerNames = async () =>
    (await otra.api('GET', '/v1/commercial/bootstrap', otherTenant.id)).body.customers.map((customer) => customer.name);

  it('creates the ordinary customer, links the profile to it and returns it', async () => {
    const answer = await link(otra, { p_profile_id: 'legacy-customer-tornillo', p_customer: completed });
    assert.equal(answer.status, 200);
    const customer = answer.body;
    assert.deepEqual({ ...customer, id: undefined }, { ...completed, id: undefined, outstandingBalanceCop: 0, purchaseCount: 0, totalPurchasesCop: 0 });
    assert.deepEqual(await customerNames(), ['Consumidor final', 'Comercial Andina', 'Ferretería El Tornillo S.A.S.']);
    const profile = (await legacyCustomers()).find((row) => row.id === 'legacy-customer-tornillo');
    assert.equal(profile.linked_customer_id, customer.id);
    assert.equal(profile.document_number, '811022033');

    const again = await link(otra, { p_profile_id: 'legacy-customer-tornillo', p_customer: { ...completed, documentNumber: '811022034' } });
    assert.deepEqual(again, { status: 400, body: { code: 'P0001', message: 'Este cliente heredado ya está completado.', details: null, hint: null } });
  });

  it('refuses an unknown or linked profile, an incomplete form and a document in use, and changes nothing', async () => {
    const before = await legacyCustomers();
    const cases = [
      [{ p_profile_id: 'legacy-customer-nadie', p_customer: completed }, 400, 'No encontramos este cliente heredado.'],
      [{ p_profile_id: 'legacy-customer-andina', p_customer: { ...completed, documentNumber: '811022099' } }, 400, 'Este cliente heredado ya está completado.'],
      [{ p_profile_id: 'legacy-customer-tornillo', p_customer: { ...completed, address: ' ' } }, 400, 'Escribe la dirección del cliente.'],
      [{ p_profile_id: 'legacy-customer-tornillo', p_customer: { ...completed, email: 'sin-arroba' } }, 400, 'El correo del cliente no es válido.'],
      [{ p_profile_id: 'legacy-customer-tornillo', p_customer: { ...completed, documentNumber: '900.777.888' } }, 409, 'Ya existe un cliente con esa cédula o NIT.'],
    ];
    for (const [args, status, message] of cases) {
      const answer = await link(otra, args);
      assert.deepEqual([answer.status, answer.body.message], [status, message], JSON.stringify(args));
    }
    assert.deepEqual(await legacyCustomers(), before);
    assert.deepEqual(await customerNames(), ['Consumidor final', 'Comercial Andina']);
  });

  it('is refused outside the user\'s tenants and without a session', async () => {
    const caja = await signIn(standIn.origin, 'caja');
    const foreign = await link(caja, { p_profile_id: 'legacy-customer-tornillo', p_customer: completed });
    assert.equal(foreign.status, 403);
    const anonymous = await fetch(`${standIn.origin}/rest/v1/rpc/link_velmora_legacy_invoice_customer`, {
      method: 'POST',
      headers: { apikey: 'standin-publishable-key', 'Content-Type': 'application/json' },
      body: JSON.stringify({ p_tenant_id: otherTenant.id, p_profile_id: 'legacy-customer-tornillo', p_customer: completed }),
    });
    assert.equal(anonymous.status, 401);
    const owner = await signIn(standIn.origin, 'direccion');
    const wrongTenant = await owner.rest('POST', 'rpc/link_velmora_legacy_invoice_customer', {
      p_tenant_id: demoTenant.id,
      p_profile_id: 'legacy-customer-tornillo',
      p_customer: completed,
    });
    assert.deepEqual([wrongTenant.status, wrongTenant.body.message], [400, 'No encontramos este cliente heredado.']);
  });
});
