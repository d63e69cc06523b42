import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { createDianState } from '../src/api/dian/dianState.mjs';
import { fixture, standInResetForEachTest } from '../test-support/standIn.mjs';

// The self-service creation of a tenant as the setup wizard sends it: the
// checks that refuse it whole, what it creates, the session it answers and
// the retry after a lost answer.

const standIn = standInResetForEachTest();

const setupRequest = (changes = {}) => ({
  address: 'Calle 10 # 20-30',
  branchName: 'Centro',
  businessEmail: 'hola@panaderia.test',
  businessName: 'Panadería Luna',
  cashRule: 'shift',
  city: 'Medellín',
  creditEnabled: true,
  creditTermDays: 15,
  department: 'Antioquia',
  economicActivityCode: '1081',
  electronicInvoice: 'later',
  identificationType: 'NIT',
  initialCashBalanceCop: 1500000,
  invoiceMessage: 'Gracias por preferirnos.',
  legalName: 'Panadería Luna S.A.S.',
  nit: '901234567',
  paymentMethods: ['Transferencia', 'Efectivo'],
  phone: '3001234567',
  printFormat: 'letter',
  sellerName: 'Rosa Díaz',
  socialMedia: '@panaderialuna',
  taxResponsibilities: '05 - Impuesto sobre la renta',
  taxpayerType: 'Persona jurídica',
  users: [
    { displayName: 'Marta Luna', email: 'marta@panaderia.test', password: 'marta-123', role: 'direction', username: 'marta' },
    { displayName: 'Caja Norte', email: 'caja@panaderia.test', password: 'caja-123', role: 'operator', username: 'caja.norte' },
  ],
  verificationDigit: '8',
  warehouseName: 'Bodega Centro',
  website: 'panaderialuna.test',
  ...changes,
});

async function call(method, path, body, headers = {}) {
  const answer = await fetch(`${standIn.origin}${path}`, {
    method,
    headers: { 'Content-Type': 'application/json', ...headers },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const text = await answer.text();
  return { status: answer.status, body: text ? JSON.parse(text) : undefined };
}

const setUp = (body) => call('POST', '/v1/setup/tenants', body);
const tenantsHeld = async () => (await call('GET', '/__standin/tenants')).body.tenants;
const heldTenant = async (id) => (await call('GET', `/__standin/tenants?id=${id}`)).body;
const withUser = (position, changes, request = setupRequest()) => {
  request.users[position] = { ...request.users[position], ...changes };
  return request;
};
const otherOwner = () => withUser(0, { username: 'sol.luna', email: 'sol@luna.test' });

describe('tenant setup: what a setup creates', () => {
  it('answers 201 with the tenant and a working session of its Dirección user', async () => {
    const answer = await setUp(setupRequest());
    assert.equal(answer.status, 201);
    const { session, ...result } = answer.body;
    assert.deepEqual(result, { configurationSaved: true, tenantId: result.tenantId, tenantName: 'Panadería Luna', tenantSlug: 'panaderia-luna', userCount: 2 });
    const bearer = { Authorization: `Bearer ${session.accessToken}`, apikey: fixture.publishableKey };
    assert.equal((await call('GET', '/auth/v1/user', undefined, bearer)).body.email, 'marta@panaderia.test');
    const memberships = await call('GET', '/rest/v1/tenant_memberships?select=tenant_id,role_key,tenants(display_name)', undefined, bearer);
    assert.deepEqual(memberships.body.map((row) => [row.tenant_id, row.role_key, row.tenants.display_name]), [[result.tenantId, 'owner', 'Panadería Luna']]);
    const refreshed = await call('POST', '/auth/v1/token?grant_type=refresh_token', { refresh_token: session.refreshToken }, { apikey: fixture.publishableKey });
    assert.equal(refreshed.status, 200);
    // The operator signs in by username, the owner by e-mail, each with the password of the setup.
    assert.equal((await call('POST', '/v1/auth/username-login', { username: 'caja.norte', password: 'caja-123' })).status, 200);
    const ownerSignIn = await call('POST', '/auth/v1/token?grant_type=password', { email: 'marta@panaderia.test', password: 'marta-123' }, { apikey: fixture.publishableKey });
    assert.equal(ownerSignIn.status, 200);
  });

  it('builds the business the wizard described', async () => {
    const { tenantId } = (await setUp(setupRequest())).body;
    const tenant = await heldTenant(tenantId);
    const { settings } = tenant;
    assert.deepEqual(
      settings.paymentMethods.map(({ name, isDefault }) => [name, isDefault]),
      [['Transferencia', true], ['Efectivo', false], ['Crédito propio', false]],
    );
    const ownCredit = settings.paymentMethods[2];
    assert.deepEqual([settings.creditSettings.enabled, settings.creditSettings.termDays, settings.creditSettings.paymentMethodId], [true, 15, ownCredit.id]);
    assert.deepEqual(settings.branches.map(({ name, isDefault }) => [name, isDefault]), [['Centro', true]]);
    assert.deepEqual(settings.locations.map(({ name, isDefault }) => [name, isDefault]), [['Bodega Centro', true]]);
    assert.deepEqual(settings.sellers.map(({ name }) => name), ['Rosa Díaz']);
    assert.equal(settings.cashSettings.requireCashierHandoff, true);
    assert.deepEqual(settings.billingProfile, {
      ...settings.billingProfile,
      businessName: 'Panadería Luna S.A.S.',
      tradeName: 'Panadería Luna',
      taxId: '901234567',
      verificationDigit: '8',
      taxpayerType: 'Persona jurídica',
      identificationType: 'NIT',
      economicActivityCode: '1081',
      taxResponsibilities: '05 - Impuesto sobre la renta',
      address: 'Calle 10 # 20-30',
      city: 'Medellín',
      department: 'Antioquia',
      email: 'hola@panaderia.test',
      phone: '3001234567',
      website: 'panaderialuna.test',
      socialMedia: '@panaderialuna',
      defaultPrintFormat: 'letter',
      documentFooter: 'Gracias por preferirnos.',
      remittancePrefix: 'REM',
    });
    // The base waits for the owner's authorisation before the first opening.
    const [cash] = Object.values(tenant.cash);
    assert.deepEqual([cash.initialBalanceCop, cash.initialBalanceConfigured, cash.initialBalanceRequired], [1500000, false, true]);
    assert.deepEqual(tenant.operatorModules, {
      sales: true, orders: true, returns: true, customers: true, portfolioPaymentVoids: false, advances: true,
      cash: true, inventory: false, inventoryMovements: false, inventoryTransfers: false, catalog: false, salesReports: false,
    });
    assert.deepEqual([tenant.dian.fields, tenant.dian.storedSecrets, tenant.dian.documents, tenant.dian.run], [createDianState().activation.fields, [], [], null]);
    assert.deepEqual(tenant.operators.map(({ username }) => username), ['caja.norte']);
  });

  it('clears the cashier handoff for a daily cash rule and offers no own credit when it is off', async () => {
    const { tenantId } = (await setUp(setupRequest({ cashRule: 'daily', creditEnabled: false, sellerName: '' }))).body;
    const { settings } = await heldTenant(tenantId);
    assert.equal(settings.cashSettings.requireCashierHandoff, false);
    assert.deepEqual(settings.paymentMethods.map(({ name }) => name), ['Transferencia', 'Efectivo']);
    assert.equal(settings.creditSettings.enabled, false);
    assert.deepEqual(settings.sellers, []);
  });

  it('gives a second business of the same name its own slug', async () => {
    await setUp(setupRequest());
    const second = otherOwner();
    second.users.pop();
    assert.equal((await setUp(second)).body.tenantSlug, 'panaderia-luna-2');
  });
});

describe('tenant setup: refusals', () => {
  const cases = [
    ['a blank business name', setupRequest({ businessName: '  ' }), 'Completa el nombre del negocio.'],
    ['a missing legal name', setupRequest({ legalName: undefined }), 'Completa el nombre o razón social.'],
    ['a malformed business e-mail', setupRequest({ businessEmail: 'hola@panaderia' }), 'El correo del negocio no es válido.'],
    ['a NIT of 2 characters', setupRequest({ nit: ' 90 ' }), 'El NIT o cédula debe tener entre 3 y 40 caracteres.'],
    ['a NIT of 41 characters', setupRequest({ nit: '9'.repeat(41) }), 'El NIT o cédula debe tener entre 3 y 40 caracteres.'],
    ['no users', setupRequest({ users: [] }), 'Crea al menos el usuario de Dirección.'],
    ['an operator first', withUser(0, { role: 'operator' }), 'El primer usuario debe ser de Dirección.'],
    ['a username with an at sign', withUser(1, { username: 'a@b.co' }), /nombre de usuario del usuario 2/],
    ['a username of 2 characters', withUser(1, { username: 'ab' }), /nombre de usuario del usuario 2/],
    ['a username starting with a point', withUser(1, { username: '.caja' }), /nombre de usuario del usuario 2/],
    ['a short password', withUser(1, { password: '12345' }), 'La contraseña del usuario 2 debe tener mínimo 6 caracteres.'],
    ['a repeated e-mail in other case', withUser(1, { email: ' MARTA@panaderia.test ' }), 'El correo marta@panaderia.test está repetido.'],
    ['a repeated username', withUser(1, { username: 'marta' }), 'El nombre de usuario marta está repetido.'],
    ['an unknown role', withUser(1, { role: 'owner' }), /rol/],
    ['no payment methods', setupRequest({ paymentMethods: [] }), /medios de pago/],
    ['an unknown payment method', setupRequest({ paymentMethods: ['Efectivo', 'Cheque'] }), /medios de pago/],
    ['a repeated payment method', setupRequest({ paymentMethods: ['Efectivo', 'Efectivo'] }), /medios de pago/],
    ['an unknown cash rule', setupRequest({ cashRule: 'weekly' }), 'La regla de caja debe ser por turno o diaria.'],
    ['an unknown print format', setupRequest({ printFormat: 'a4' }), 'El formato de impresión debe ser ticket o carta.'],
    ['an unknown invoicing route', setupRequest({ electronicInvoice: 'now' }), 'Elige una ruta válida para la facturación electrónica.'],
    ['a credit term of 90 days', setupRequest({ creditTermDays: 90 }), 'El plazo del crédito debe ser de 7, 15, 30, 45 o 60 días.'],
    ['a credit term as text', setupRequest({ creditTermDays: '30' }), 'El plazo del crédito debe ser de 7, 15, 30, 45 o 60 días.'],
    ['a huge base', setupRequest({ initialCashBalanceCop: 2 ** 53 }), 'La base inicial debe ser un valor en pesos enteros, cero o más.'],
    ['a base with cents', setupRequest({ initialCashBalanceCop: 10.5 }), 'La base inicial debe ser un valor en pesos enteros, cero o más.'],
    ['a negative base', setupRequest({ initialCashBalanceCop: -1 }), 'La base inicial debe ser un valor en pesos enteros, cero o más.'],
  ];
  it('refuses each fault with a Spanish 400 and creates nothing', async () => {
    const before = await tenantsHeld();
    for (const [label, body, message] of cases) {
      const answer = await setUp(body);
      assert.equal(answer.status, 400, label);
      if (message instanceof RegExp) assert.match(answer.body.error.message, message, label);
      else assert.equal(answer.body.error.message, message, label);
    }
    assert.deepEqual(await tenantsHeld(), before);
    assert.equal((await call('POST', '/v1/auth/username-login', { username: 'marta', password: 'marta-123' })).status, 401);
  });
});

describe('tenant setup: retries', () => {
  it('answers an identical repeat with the tenant already created and a fresh session', async () => {
    const before = (await tenantsHeld()).length;
    const first = (await setUp(setupRequest())).body;
    const repeat = await setUp(setupRequest());
    assert.equal(repeat.status, 201);
    assert.equal(repeat.body.tenantId, first.tenantId);
    assert.notEqual(repeat.body.session.accessToken, first.session.accessToken);
    assert.equal((await call('GET', '/auth/v1/user', undefined, { Authorization: `Bearer ${repeat.body.session.accessToken}`, apikey: fixture.publishableKey })).status, 200);
    assert.equal((await tenantsHeld()).length, before + 1);
  });

  it('refuses other content whose username or e-mail exists with 409', async () => {
    await setUp(setupRequest());
    const conflicts = [
      ['the same owner, another business', setupRequest({ businessName: 'Luna Dos' }), 'marta'],
      ['an e-mail already held', withUser(1, { username: 'caja.sur', email: 'caja@demo.tendral.test' }, otherOwner()), 'caja.sur'],
      ['a username of the fixture', withUser(1, { username: 'caja', email: 'nueva@luna.test' }, otherOwner()), 'caja'],
    ];
    const before = await tenantsHeld();
    for (const [label, body, username] of conflicts) {
      const answer = await setUp(body);
      assert.deepEqual(
        { status: answer.status, message: answer.body.error.message },
        { status: 409, message: `El usuario ${username} ya existe. Si ya creaste tu POS, ingresa con el usuario de Dirección.` },
        label,
      );
    }
    assert.deepEqual(await tenantsHeld(), before);
  });
});
