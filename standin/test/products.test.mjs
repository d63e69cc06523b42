import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { ean13CheckDigit } from '../src/api/inventory/products.mjs';
import { demoTenant, fixture, otherTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// The catalogue as live data: product creation as the product form sends it,
// the price lists and groups it extends, and the bootstrap read from them.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const request = {
  name: '  Chorizo Santarrosano Mega ',
  salePriceCop: 11900,
  salePriceIncludesTax: true,
  costPriceCop: 5950,
  costPriceIncludesTax: true,
  taxRate: 19,
  lowStockThreshold: 10,
  priceLists: [],
};

const createProduct = (user, body) => user.api('POST', '/v1/products', demoTenant.id, body);
const bootstrap = async (user = owner) => (await user.api('GET', '/v1/inventory/bootstrap', demoTenant.id)).body;
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const isValidEan13 = (code) => /^\d{13}$/.test(code) && ean13CheckDigit(code.slice(0, 12)) === code[12];

describe('POST /v1/products', () => {
  it('creates a product in a new group with a price in a new list, named by a generated reference and EAN-13', async () => {
    const group = (await owner.api('POST', '/v1/product-groups', demoTenant.id, { name: 'Embutidos' })).body.group;
    const list = (await owner.api('POST', '/v1/price-lists', demoTenant.id, { name: 'Por mayor' })).body.priceList;
    const answer = await createProduct(owner, { ...request, groupId: group.id, priceLists: [{ priceListId: list.id, priceCop: 10000 }] });
    assert.equal(answer.status, 200);
    const { product } = answer.body;
    assert.match(product.reference, /^PRD-\d{6}$/);
    assert.ok(isValidEan13(product.barcode), product.barcode);
    assert.deepEqual(
      { ...product, id: undefined, reference: undefined, barcode: undefined },
      {
        id: undefined,
        reference: undefined,
        barcode: undefined,
        name: 'Chorizo Santarrosano Mega',
        groupId: group.id,
        groupName: 'Embutidos',
        taxRate: 19,
        costPriceCop: 5950,
        salePriceCop: 11900,
        stock: 0,
        locationStock: {},
        priceLists: [
          { priceListId: 'list-general', priceCop: 11900 },
          { priceListId: list.id, priceCop: 10000 },
        ],
        lowStockThreshold: 10,
        lastSupplierName: null,
      },
    );
    assert.deepEqual((await bootstrap()).products.at(-1), product);

    // A second product gets other codes.
    const second = (await createProduct(owner, { ...request, name: 'Chorizo de cerdo' })).body.product;
    assert.notEqual(second.reference, product.reference);
    assert.notEqual(second.barcode, product.barcode);
    assert.ok(isValidEan13(second.barcode));
  });

  it('adds VAT to prices typed without it, list prices as the sale price, halves up', async () => {
    const answer = await createProduct(owner, {
      ...request,
      taxRate: 5,
      salePriceCop: 10000,
      salePriceIncludesTax: false,
      costPriceCop: 4999,
      costPriceIncludesTax: false,
      priceLists: [{ priceListId: 'list-mayorista', priceCop: 9010 }],
    });
    const { product } = answer.body;
    assert.equal(product.salePriceCop, 10500);
    // 4,999 × 1.05 = 5,248.95; 9,010 × 1.05 = 9,460.5.
    assert.equal(product.costPriceCop, 5249);
    assert.deepEqual(product.priceLists, [
      { priceListId: 'list-general', priceCop: 10500 },
      { priceListId: 'list-mayorista', priceCop: 9461 },
    ]);
  });

  it('keeps a typed reference and barcode', async () => {
    const { product } = (await createProduct(owner, { ...request, reference: ' CHZ-MEGA ', barcode: '7709998887776' })).body;
    assert.equal(product.reference, 'CHZ-MEGA');
    assert.equal(product.barcode, '7709998887776');
  });

  it('refuses a faulty request with a Spanish sentence and adds nothing', async () => {
    const cases = [
      [{ name: ' A ' }, /nombre del producto debe tener entre 2 y 120/],
      [{ name: 'x'.repeat(121) }, /nombre del producto debe tener entre 2 y 120/],
      [{ salePriceCop: 0 }, /precio de venta debe ser en pesos enteros y mayor que cero/],
      [{ salePriceCop: 1190.5 }, /precio de venta/],
      [{ salePriceCop: '11900' }, /precio de venta/],
      [{ costPriceCop: -1 }, /costo debe ser en pesos enteros/],
      [{ costPriceCop: 10.5 }, /costo debe ser en pesos enteros/],
      [{ taxRate: 16 }, /IVA del producto debe ser 0, 5 o 19/],
      [{ barcode: '770-123' }, /código de barras solo puede contener números/],
      [{ groupId: 'group-nope' }, /grupo elegido no existe/],
      [{ priceLists: [{ priceListId: 'list-nope', priceCop: 100 }] }, /listas de precios elegidas no existe/],
      [{ priceLists: [{ priceListId: 'list-mayorista', priceCop: 0 }] }, /precio de la lista Mayorista/],
      [
        { priceLists: [{ priceListId: 'list-mayorista', priceCop: 100 }, { priceListId: 'list-mayorista', priceCop: 90 }] },
        /lista Mayorista aparece más de una vez/,
      ],
      [{ priceLists: [{ priceListId: 'list-general', priceCop: 100 }] }, /lista General toma el precio de venta/],
    ];
    const before = await bootstrap();
    for (const [change, message] of cases) {
      const { status, message: text } = errorOf(await createProduct(owner, { ...request, ...change }));
      assert.equal(status, 400, JSON.stringify(change));
      assert.match(text, message, JSON.stringify(change));
      assert.match(text, /^[A-ZÁÉÍÓÚ].*\.$/);
    }
    assert.deepEqual(await bootstrap(), before);
  });

  it('refuses a barcode or a reference another product carries', async () => {
    assert.deepEqual(errorOf(await createProduct(owner, { ...request, barcode: '7701234567890' })), {
      status: 409,
      message: 'Ya existe un producto con el código de barras 7701234567890.',
    });
    assert.deepEqual(errorOf(await createProduct(owner, { ...request, reference: 'caf-500' })), {
      status: 409,
      message: 'Ya existe un producto con la referencia caf-500.',
    });
  });

  it('is for owners and platform administrators only', async () => {
    const before = await bootstrap();
    assert.deepEqual(errorOf(await createProduct(caja, request)), { status: 403, message: 'Solo Dirección puede administrar productos.' });
    assert.deepEqual(await bootstrap(), before);

    // The same operator, made a platform administrator.
    const seed = structuredClone(fixture);
    seed.users.find((user) => user.username === 'caja').appMetadata = { platform_role: 'super_admin' };
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', body: JSON.stringify(seed) });
    const administrator = await signIn(standIn.origin, 'caja');
    assert.equal((await createProduct(administrator, request)).status, 200);
    assert.equal((await bootstrap(administrator)).costsVisible, true);
  });
});

describe('price lists and product groups', () => {
  const kinds = [
    { path: '/v1/price-lists', listed: 'priceLists', created: 'priceList', existing: 'Mayorista', taken: /^Ya existe una lista de precios llamada/ },
    { path: '/v1/product-groups', listed: 'groups', created: 'group', existing: 'Lácteos', taken: /^Ya existe un grupo llamado/ },
  ];

  it('list, create with a trimmed name, and list the new one in the bootstrap', async () => {
    for (const { path, listed, created } of kinds) {
      const answer = await owner.api('POST', path, demoTenant.id, { name: '  Por mayor  ' });
      assert.equal(answer.status, 200, path);
      const entry = answer.body[created];
      assert.equal(entry.name, 'Por mayor');
      assert.deepEqual((await owner.api('GET', path, demoTenant.id)).body[listed].at(-1), entry);
      assert.deepEqual((await bootstrap())[listed].at(-1), entry);
    }
  });

  it('refuse a name outside 2 to 60 characters or one already used, whatever its case or accents', async () => {
    for (const { path, existing, taken } of kinds) {
      for (const name of [' x ', 'x'.repeat(61), undefined]) {
        assert.equal((await owner.api('POST', path, demoTenant.id, { name })).status, 400, `${path} ${name}`);
      }
      const folded = existing.normalize('NFD').replace(/[\u0300-\u036f]/g, '').toUpperCase();
      const answer = errorOf(await owner.api('POST', path, demoTenant.id, { name: folded }));
      assert.equal(answer.status, 409, path);
      assert.match(answer.message, taken);
    }
  });
});

describe('GET /v1/inventory/bootstrap', () => {
  it('shows costs to owners only and resolves each product\'s group name from the groups', async () => {
    assert.equal((await bootstrap(owner)).costsVisible, true);
    assert.equal((await bootstrap(caja)).costsVisible, false);
    assert.equal((await owner.api('GET', '/v1/inventory/bootstrap', otherTenant.id)).body.costsVisible, true);
    const { products, groups } = await bootstrap();
    for (const product of products) {
      assert.equal(product.groupName, groups.find((group) => group.id === product.groupId)?.name ?? null, product.id);
    }
  });

  it('is each tenant\'s own catalogue', async () => {
    await createProduct(owner, request);
    const other = (await owner.api('GET', '/v1/inventory/bootstrap', otherTenant.id)).body;
    assert.deepEqual(other.products.map((product) => product.id), ['product-tornillo']);
  });
});
