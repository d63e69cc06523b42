import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { demoTenant, otherTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// Customer creation, the server search and the acquirer lookup, as the
// customer dialog calls them.

const standIn = standInResetForEachTest('caja');
const [caja] = standIn.users;

const form = {
  name: '  Ferretería La Llave ',
  documentNumber: ' 901234567 ',
  phone: '',
  email: 'compras@lallave.test',
  address: 'Calle 80 # 20-15',
  city: 'Bogotá',
  country: 'Colombia',
};

const createCustomer = (body) => caja.api('POST', '/v1/customers', demoTenant.id, body);
const bootstrapCustomers = async () => (await caja.api('GET', '/v1/commercial/bootstrap', demoTenant.id)).body.customers;
const errorOf = (answer) => ({ status: answer.status, message: answer.body.error.message });

describe('POST /v1/customers', () => {
  it('creates a trimmed customer without balance and lists it in the commercial bootstrap', async () => {
    const answer = await createCustomer(form);
    assert.equal(answer.status, 200);
    const { customer } = answer.body;
    assert.match(customer.id, /^[0-9a-f-]{36}$/);
    assert.deepEqual(
      { ...customer, id: undefined },
      {
        id: undefined,
        name: 'Ferretería La Llave',
        documentNumber: '901234567',
        phone: '',
        email: 'compras@lallave.test',
        address: 'Calle 80 # 20-15',
        city: 'Bogotá',
        country: 'Colombia',
        outstandingBalanceCop: 0,
        purchaseCount: 0,
        totalPurchasesCop: 0,
      },
    );
    assert.deepEqual((await bootstrapCustomers()).at(-1), customer);
  });

  it('refuses a form with a blank required field or a bad e-mail, and keeps the customers as they were', async () => {
    const before = await bootstrapCustomers();
    const cases = [
      [{ name: '   ' }, 'Escribe el nombre o la razón social del cliente.'],
      [{ documentNumber: '' }, 'Escribe la cédula o el NIT del cliente.'],
      [{ address: '\t' }, 'Escribe la dirección del cliente.'],
      [{ city: undefined }, 'Escribe la ciudad del cliente.'],
      [{ country: 57 }, 'Escribe el país del cliente.'],
      [{ email: 'compras@lallave' }, 'El correo del cliente no es válido.'],
      [{ email: 'compras lallave@x.test' }, 'El correo del cliente no es válido.'],
    ];
    for (const [change, message] of cases) {
      assert.deepEqual(errorOf(await createCustomer({ ...form, ...change })), { status: 400, message }, JSON.stringify(change));
    }
    assert.deepEqual(await bootstrapCustomers(), before);
  });

  it('accepts a customer without e-mail or phone', async () => {
    const answer = await createCustomer({ ...form, email: '  ', phone: undefined });
    assert.equal(answer.status, 200);
    assert.equal(answer.body.customer.email, '');
    assert.equal(answer.body.customer.phone, '');
  });

  it('refuses a document already in use, however it is punctuated, also by a customer only the search finds', async () => {
    const duplicate = { status: 409, message: 'Ya existe un cliente con esa cédula o NIT.' };
    for (const documentNumber of ['1020304050', '1.020.304.050', ' 80 012 345 ', '52123456', '222222222222']) {
      assert.deepEqual(errorOf(await createCustomer({ ...form, documentNumber })), duplicate, documentNumber);
    }
    assert.equal((await createCustomer(form)).status, 200);
    assert.deepEqual(errorOf(await createCustomer({ ...form, name: 'Otra persona', documentNumber: '901.234.567' })), duplicate);
  });

  it('keeps each tenant\'s documents apart', async () => {
    const owner = await signIn(standIn.origin, 'direccion');
    // Comercial Andina's document belongs to the other tenant only.
    const answer = await owner.api('POST', '/v1/customers', demoTenant.id, { ...form, documentNumber: '900777888' });
    assert.equal(answer.status, 200);
  });
});

describe('GET /v1/customers/search', () => {
  const search = async (q) => {
    const answer = await caja.api('GET', `/v1/customers/search?q=${encodeURIComponent(q)}`, demoTenant.id);
    assert.equal(answer.status, 200);
    return answer.body.map((customer) => customer.name);
  };

  it('finds by name or document in lower case, beyond the bootstrap\'s customers', async () => {
    assert.deepEqual(await search('an'), ['Andrés Mejía', 'Ana María Ríos']);
    assert.deepEqual(await search('ANA MAR'), ['Ana María Ríos']);
    assert.deepEqual(await search('52123'), ['Ana María Ríos']);
    assert.deepEqual(await search('lucía'), ['Lucía Restrepo']);
    // Lower case only: accents are not folded.
    assert.deepEqual(await search('lucia'), []);
    assert.ok(!(await bootstrapCustomers()).some((customer) => customer.name === 'Ana María Ríos'));
  });

  it('finds a customer created a moment ago', async () => {
    await createCustomer(form);
    assert.deepEqual(await search('la llave'), ['Ferretería La Llave']);
  });
});

describe('POST /v1/customers/acquirer-lookup', () => {
  const lookup = (identificationNumber) => caja.api('POST', '/v1/customers/acquirer-lookup', demoTenant.id, { identificationNumber });

  it('finds the enablement environment\'s taxpayer and nobody else', async () => {
    assert.deepEqual(await lookup('900555111'), {
      status: 200,
      body: {
        status: 'found',
        environment: 'staging_simulation',
        acquirer: { name: 'Distribuciones Andinas S.A.S.', documentNumber: '900555111', email: 'facturas@andinas.test' },
        notice: 'Datos de prueba del ambiente de habilitación.',
      },
    });
    assert.deepEqual(await lookup('123'), { status: 200, body: { status: 'not_found', environment: 'staging_simulation' } });
    assert.equal((await lookup('123456789012345')).body.status, 'not_found');
  });

  it('takes only 3 to 15 digits', async () => {
    for (const number of ['12', '1234567890123456', '900.555.111', ' 900555111', '', 900555111, null]) {
      const answer = await lookup(number);
      assert.equal(answer.status, 400, String(number));
      assert.match(answer.body.error.message, /^Escribe una cédula o NIT de 3 a 15 dígitos/);
    }
  });
});

describe('customer routes and access', () => {
  it('need a session and membership of the tenant', async () => {
    const anonymous = await fetch(`${standIn.origin}/v1/customers/search?q=an`, { headers: { 'x-tenant-id': demoTenant.id } });
    assert.equal(anonymous.status, 401);
    for (const [method, path, body] of [
      ['POST', '/v1/customers', form],
      ['GET', '/v1/customers/search?q=an'],
      ['POST', '/v1/customers/acquirer-lookup', { identificationNumber: '900555111' }],
    ]) {
      assert.equal((await caja.api(method, path, otherTenant.id, body)).status, 403, path);
    }
  });
});
