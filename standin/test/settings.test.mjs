import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { demoTenant, fixture, otherTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// The settings writes as the settings page sends them: who may write, what a
// refusal leaves (nothing), and the bootstraps that the selling and cash
// screens read afterwards.

const standIn = standInResetForEachTest('direccion', 'caja', 'soporte');
const [owner, caja, soporte] = standIn.users;

const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const commercial = async (tenantId = demoTenant.id, user = owner) => (await user.api('GET', '/v1/commercial/bootstrap', tenantId)).body;
const inventory = async (user = owner) => (await user.api('GET', '/v1/inventory/bootstrap', demoTenant.id)).body;
const held = async () => (await (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json()).settings;
const cashStatus = async (branchId, tenantId = demoTenant.id) =>
  (await owner.api('GET', `/v1/cash-register/status?branchId=${branchId}`, tenantId)).body;
const names = (options) => options.map((option) => option.name);

const storedProfile = fixture.tenants[0].commercialBootstrap.billingProfile;
const storedCredit = fixture.tenants[0].commercialBootstrap.creditSettings;

async function resetWith(seed) {
  const answer = await fetch(`${standIn.origin}/__standin/reset`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify(seed),
  });
  assert.equal(answer.status, 200);
}

// One valid request of each write, for the access rules.
const writes = [
  ['PUT', '/v1/settings/billing-profile', { ...storedProfile, tradeName: 'Otro nombre' }],
  ['POST', '/v1/settings/sellers', { name: 'Luisa Mora' }],
  ['PUT', '/v1/settings/sellers/seller-carlos/active', { active: false }],
  ['PUT', '/v1/settings/invoice-lines', { behavior: 'separate' }],
  ['PUT', '/v1/settings/invoice-price-rules', { productId: 'product-aceite', sourcePriceListId: 'list-general', targetPriceListId: 'list-mayorista', minimumQuantity: 6, active: true }],
  ['PUT', '/v1/settings/credit', { ...storedCredit, enabled: false }],
  ['PUT', '/v1/settings/cash-register', { requireCashierHandoff: true, allowCashierOpenClose: false, allowCashDifference: false, allowSalesWithoutOpenCash: true }],
];

describe('settings writes: who may write', () => {
  it('refuse an operator and a platform administrator without "tenant.manage" with 403, changing nothing', async () => {
    const before = await held();
    for (const [method, path, body] of writes) {
      assert.deepEqual(errorOf(await caja.api(method, path, demoTenant.id, body)), { status: 403, message: 'Solo Dirección puede cambiar esta configuración.' }, path);
    }
    await resetWith({ ...fixture, rolePermissions: fixture.rolePermissions.filter((row) => row.role_key !== 'support') });
    const unmanaged = await signIn(standIn.origin, 'soporte');
    for (const [method, path, body] of writes) {
      assert.equal((await unmanaged.api(method, path, demoTenant.id, body)).status, 403, path);
    }
    assert.deepEqual(await held(), before);
    // Members still read.
    assert.equal((await unmanaged.api('GET', '/v1/commercial/bootstrap', demoTenant.id)).status, 200);
  });

  it('take each write from the owner and from a role granted "tenant.manage", and refuse outsiders of the tenant', async () => {
    for (const [method, path, body] of writes) {
      assert.equal((await owner.api(method, path, demoTenant.id, body)).status, 200, path);
    }
    assert.equal((await soporte.api('POST', '/v1/settings/branches', demoTenant.id, { name: 'Sede Norte' })).status, 200);
    assert.equal((await soporte.api('PUT', '/v1/settings/invoice-lines', otherTenant.id, { behavior: 'merge' })).status, 403);
  });
});

describe('PUT /v1/settings/billing-profile', () => {
  it('keeps the legal identity and the numbering from an owner and stores the presentation', async () => {
    const answer = await owner.api('PUT', '/v1/settings/billing-profile', demoTenant.id, {
      ...storedProfile,
      businessName: 'Otra razón social',
      taxId: '111',
      city: 'Cali',
      electronicPrefix: 'XX',
      invoiceRangeTo: 999,
      tradeName: '  Demo Express ',
      website: 'demo.example.co',
      defaultPrintFormat: 'letter',
      remittancePrefix: 'RX',
      unknownKey: 'dropped',
    });
    assert.equal(answer.status, 200);
    const expected = { ...storedProfile, tradeName: 'Demo Express', website: 'demo.example.co', defaultPrintFormat: 'letter', remittancePrefix: 'RX' };
    assert.deepEqual(answer.body.billingProfile, expected);
    assert.deepEqual((await commercial()).billingProfile, expected);
  });

  it('takes the legal identity from a platform administrator, who must fill its required fields', async () => {
    const corrected = { ...storedProfile, businessName: 'Tienda Demo Colombia S.A.S.', verificationDigit: '3', department: 'Bogotá D.C.', electronicPrefix: 'ZZ' };
    const answer = await soporte.api('PUT', '/v1/settings/billing-profile', demoTenant.id, corrected);
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.body.billingProfile, { ...corrected, electronicPrefix: 'FE' });
    const missing = await soporte.api('PUT', '/v1/settings/billing-profile', demoTenant.id, { ...corrected, address: '  ' });
    assert.deepEqual(errorOf(missing), { status: 400, message: 'Completa la dirección tal como aparece en el RUT.' });
    assert.equal((await commercial()).billingProfile.address, storedProfile.address);
  });

  it('refuses values beyond their limits with a Spanish sentence and keeps the stored profile', async () => {
    const cases = [
      [{ remittancePrefix: 'rem' }, 'El prefijo de remisión debe tener de 1 a 12 caracteres en mayúscula y sin espacios.'],
      [{ remittancePrefix: 'RE M' }, 'El prefijo de remisión debe tener de 1 a 12 caracteres en mayúscula y sin espacios.'],
      [{ remittancePrefix: 'ABCDEFGHIJKLM' }, 'El prefijo de remisión debe tener de 1 a 12 caracteres en mayúscula y sin espacios.'],
      [{ remittancePrefix: '' }, 'El prefijo de remisión debe tener de 1 a 12 caracteres en mayúscula y sin espacios.'],
      [{ website: 'w'.repeat(241) }, 'La página web admite hasta 240 caracteres.'],
      [{ socialMedia: 's'.repeat(301) }, 'Las redes sociales admiten hasta 300 caracteres.'],
      [{ documentFooter: 'f'.repeat(301) }, 'El mensaje al final admite hasta 300 caracteres.'],
      [{ email: 'ventas@demo' }, 'El correo visible no es un correo válido.'],
      [{ defaultPrintFormat: 'a4' }, 'La impresión predeterminada debe ser ticket o carta.'],
      [{ phone: 6011234567 }, 'Cada dato del perfil de facturación debe ser texto.'],
    ];
    for (const [change, message] of cases) {
      const answer = await owner.api('PUT', '/v1/settings/billing-profile', demoTenant.id, { ...storedProfile, tradeName: 'Cambiado', ...change });
      assert.deepEqual(errorOf(answer), { status: 400, message }, JSON.stringify(change));
    }
    const accepted = await owner.api('PUT', '/v1/settings/billing-profile', demoTenant.id, { ...storedProfile, email: '', website: 'w'.repeat(240), remittancePrefix: 'ABCDEFGHIJKL' });
    assert.equal(accepted.status, 200);
    assert.equal(accepted.body.billingProfile.tradeName, storedProfile.tradeName);
  });
});

describe('catalogue options', () => {
  it('adds a trimmed name once per kind, whatever its case or accents', async () => {
    const added = await owner.api('POST', '/v1/settings/payment-methods', demoTenant.id, { name: '  Nequi ' });
    assert.equal(added.status, 200);
    assert.deepEqual({ ...added.body.option, id: undefined }, { id: undefined, name: 'Nequi', isDefault: false });
    assert.deepEqual((await commercial()).paymentMethods.at(-1), added.body.option);
    const refusals = [
      [{ name: ' N ' }, 400, 'El nombre debe tener entre 2 y 80 caracteres.'],
      [{ name: 'x'.repeat(81) }, 400, 'El nombre debe tener entre 2 y 80 caracteres.'],
      [{}, 400, 'El nombre debe tener entre 2 y 80 caracteres.'],
      [{ name: 'NÉQUI' }, 409, 'Ya hay una opción disponible llamada NÉQUI.'],
      [{ name: 'credito propio' }, 409, 'Ya hay una opción disponible llamada credito propio.'],
    ];
    for (const [body, status, message] of refusals) {
      assert.deepEqual(errorOf(await owner.api('POST', '/v1/settings/payment-methods', demoTenant.id, body)), { status, message }, JSON.stringify(body));
    }
    assert.equal((await commercial()).paymentMethods.length, 7);
    assert.equal((await owner.api('POST', '/v1/settings/unknown-kind', demoTenant.id, { name: 'Algo' })).status, 404);
  });

  it('gives a new branch a register that has never opened and needs its initial balance, and a new bodega to the inventory', async () => {
    const branch = (await owner.api('POST', '/v1/settings/branches', demoTenant.id, { name: 'Sede Suba' })).body.option;
    const status = await cashStatus(branch.id);
    assert.deepEqual(
      { state: status.state, configured: status.initialBalanceConfigured, required: status.initialBalanceRequired },
      { state: 'unopened', configured: false, required: true },
    );
    const location = (await owner.api('POST', '/v1/settings/locations', demoTenant.id, { name: 'Bodega Norte' })).body.option;
    assert.deepEqual((await inventory()).locations.at(-1), location);
  });

  it('removes an option from the bootstraps, passes the default on, and brings it back as held', async () => {
    const removed = await owner.api('PUT', '/v1/settings/locations/location-bodega/active', demoTenant.id, { active: false });
    assert.deepEqual(removed.body.option, { id: 'location-bodega', name: 'Bodega principal', isDefault: false });
    assert.deepEqual((await inventory()).locations, [{ id: 'location-auxiliar', name: 'Bodega auxiliar', isDefault: true }]);
    assert.deepEqual(errorOf(await owner.api('PUT', '/v1/settings/locations/location-auxiliar/active', demoTenant.id, { active: false })), {
      status: 409,
      message: 'Agrega otra opción antes de quitar la única disponible.',
    });
    const back = await owner.api('PUT', '/v1/settings/locations/location-bodega/active', demoTenant.id, { active: true });
    assert.deepEqual(back.body.option, { id: 'location-bodega', name: 'Bodega principal', isDefault: false });
    assert.deepEqual(names((await inventory()).locations), ['Bodega auxiliar', 'Bodega principal']);
    // A name retired is free again, and an option is found by its own id only.
    await owner.api('PUT', '/v1/settings/sellers/seller-carlos/active', demoTenant.id, { active: false });
    assert.deepEqual(names((await commercial()).sellers), ['Ana Gómez']);
    assert.equal((await owner.api('POST', '/v1/settings/sellers', demoTenant.id, { name: 'Carlos Ruiz' })).status, 200);
    assert.equal((await owner.api('PUT', '/v1/settings/sellers/seller-nobody/active', demoTenant.id, { active: false })).status, 404);
    assert.equal((await owner.api('PUT', '/v1/settings/branches/branch-sur/active', demoTenant.id, { active: 'no' })).status, 400);
  });
});

describe('selling rules', () => {
  const rule = { productId: 'product-aceite', sourcePriceListId: 'list-general', targetPriceListId: 'list-mayorista', minimumQuantity: 12, active: true };
  const save = (body) => owner.api('PUT', '/v1/settings/invoice-price-rules', demoTenant.id, body);

  it('stores the repeated-product behaviour, and only its two values', async () => {
    assert.deepEqual((await owner.api('PUT', '/v1/settings/invoice-lines', demoTenant.id, { behavior: 'separate' })).body, { behavior: 'separate' });
    assert.equal((await commercial()).repeatedProductLineBehavior, 'separate');
    assert.equal((await owner.api('PUT', '/v1/settings/invoice-lines', demoTenant.id, { behavior: 'mezclar' })).status, 400);
    assert.equal((await commercial()).repeatedProductLineBehavior, 'separate');
  });

  it('creates a rule without an id and updates the one named by its id', async () => {
    const created = (await save(rule)).body.rule;
    assert.deepEqual({ ...created, id: undefined }, { id: undefined, ...rule });
    const updated = await save({ ...created, minimumQuantity: 24, active: false });
    assert.deepEqual(updated.body.rule, { ...created, minimumQuantity: 24, active: false });
    assert.deepEqual((await commercial()).invoicePriceRules.map((entry) => entry.id), ['rule-gaseosa-mayorista', created.id]);
    // The other tenant's bootstrap carried no rules at all.
    const otherOwner = await signIn(standIn.origin, 'otra');
    assert.equal((await otherOwner.api('PUT', '/v1/settings/invoice-price-rules', otherTenant.id, rule)).status, 404);
  });

  it('refuses a rule that could never apply, adding nothing', async () => {
    const cases = [
      [{ id: 'rule-unknown' }, 404, 'No encontramos esa regla.'],
      [{ productId: 'product-nobody' }, 404, 'No encontramos ese producto.'],
      [{ targetPriceListId: 'list-nobody' }, 404, 'No encontramos esa lista de precios.'],
      [{ targetPriceListId: 'list-general' }, 400, 'La lista de origen y la de destino deben ser distintas.'],
      [{ productId: 'product-cafe' }, 409, 'El producto necesita precio en ambas listas.'],
      ...[0, 1_000_001, 2.5, '10'].map((minimumQuantity) => [{ minimumQuantity }, 400, 'La cantidad mínima debe ser un número entero de 1 a 1.000.000.']),
      [{ active: 'yes' }, 400, 'Indica si la regla queda activa o pausada.'],
    ];
    for (const [change, status, message] of cases) {
      assert.deepEqual(errorOf(await save({ ...rule, ...change })), { status, message }, JSON.stringify(change));
    }
    assert.equal((await save({ ...rule, minimumQuantity: 1_000_000 })).status, 200);
    assert.equal((await commercial()).invoicePriceRules.length, 2);
  });
});

describe('PUT /v1/settings/credit', () => {
  const save = (body) => owner.api('PUT', '/v1/settings/credit', demoTenant.id, body);

  it('takes "Crédito propio" out of the payment methods when disabled and brings the same method back when enabled', async () => {
    const off = await save({ ...storedCredit, enabled: false, paymentMethodId: 'ignored', termDays: 45 });
    assert.deepEqual(off.body.creditSettings, { ...storedCredit, enabled: false, termDays: 45 });
    assert.ok(!names((await commercial()).paymentMethods).includes('Crédito propio'));
    const on = await save({ ...storedCredit, paymentPlan: 'installments', installmentCount: 3, chargeInterest: true, monthlyInterestRate: 1.5 });
    assert.equal(on.body.creditSettings.paymentMethodId, 'pm-credito');
    const { paymentMethods, creditSettings } = await commercial();
    assert.deepEqual(paymentMethods.at(-1), { id: 'pm-credito', name: 'Crédito propio', isDefault: false });
    assert.deepEqual(creditSettings, on.body.creditSettings);
  });

  it('creates the own-credit method for a tenant that has none', async () => {
    const otherOwner = await signIn(standIn.origin, 'otra');
    const answer = await otherOwner.api('PUT', '/v1/settings/credit', otherTenant.id, { ...storedCredit, paymentMethodId: undefined });
    const { paymentMethods } = await commercial(otherTenant.id);
    assert.deepEqual(paymentMethods.at(-1), { id: answer.body.creditSettings.paymentMethodId, name: 'Crédito propio', isDefault: false });
  });

  it('refuses terms outside their choices, changing neither the terms nor the payment methods', async () => {
    const before = await commercial();
    const cases = [
      [{ termDays: 10 }, 'El plazo para pagar debe ser de 7, 15, 30, 45, 60 o 90 días.'],
      [{ paymentPlan: 'full', installmentCount: 2 }, 'Un solo pago va en 1 cuota; por cuotas, de 2 a 36 cuotas.'],
      [{ paymentPlan: 'installments', installmentCount: 1 }, 'Un solo pago va en 1 cuota; por cuotas, de 2 a 36 cuotas.'],
      [{ paymentPlan: 'installments', installmentCount: 37 }, 'Un solo pago va en 1 cuota; por cuotas, de 2 a 36 cuotas.'],
      [{ monthlyInterestRate: 20.5 }, 'El interés mensual debe estar entre 0 % y 20 %.'],
      [{ monthlyInterestRate: -1 }, 'El interés mensual debe estar entre 0 % y 20 %.'],
      [{ maxActiveCreditSales: 6 }, 'El máximo de facturas a crédito pendientes debe estar entre 1 y 5.'],
      [{ blockOverdueSales: 'true' }, 'Cada opción del crédito debe estar activada o desactivada.'],
    ];
    for (const [change, message] of cases) {
      assert.deepEqual(errorOf(await save({ ...storedCredit, enabled: false, ...change })), { status: 400, message }, JSON.stringify(change));
    }
    assert.deepEqual(await commercial(), before);
  });
});

describe('PUT /v1/settings/cash-register', () => {
  it('stores the tenant rules with sales never stopped, and every branch of every tenant reports them', async () => {
    const answer = await owner.api('PUT', '/v1/settings/cash-register', demoTenant.id, {
      requireCashierHandoff: true,
      allowCashierOpenClose: false,
      allowCashDifference: false,
      allowSalesWithoutOpenCash: false,
    });
    const expected = { requireCashierHandoff: true, allowCashierOpenClose: false, allowCashDifference: false, allowSalesWithoutOpenCash: true };
    assert.deepEqual(answer.body, { settings: expected });
    for (const branch of ['branch-centro', 'branch-chapinero', 'branch-sur']) assert.deepEqual((await cashStatus(branch)).settings, expected);
    assert.equal((await owner.api('PUT', '/v1/settings/cash-register', demoTenant.id, { ...expected, allowCashDifference: 1 })).status, 400);
    assert.deepEqual((await held()).cashSettings, expected);
    assert.equal((await cashStatus('branch-norte', otherTenant.id)).state, 'unopened');
  });
});

describe('the generated catalogue of the reset control', () => {
  it('replaces the products, prices the chosen ones in every list, and drops the rules of the products gone', async () => {
    await resetWith({ catalogue: { tenantId: demoTenant.id, products: 40, pricedInEveryList: 25, extraPriceLists: ['Distribuidor'] } });
    // A reset ends every session.
    const direccion = await signIn(standIn.origin, 'direccion');
    const { products, priceLists } = await inventory(direccion);
    assert.deepEqual(names(priceLists), ['General', 'Mayorista', 'Distribuidor']);
    assert.equal(products.length, 40);
    const inEvery = products.filter((product) => product.priceLists.length === 3);
    assert.equal(inEvery.length, 25);
    assert.equal(products.filter((product) => product.priceLists.length === 1).length, 15);
    // Spread over the catalogue, not its first 25.
    assert.notEqual(products.indexOf(inEvery.at(-1)), 24);
    assert.deepEqual((await commercial(demoTenant.id, direccion)).invoicePriceRules, []);
  });
});
