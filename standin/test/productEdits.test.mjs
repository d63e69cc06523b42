import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { demoTenant, fixture, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// The catalogue's edits one field at a time and deletion, as the inventory page
// sends them, and what the bootstrap shows afterwards.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const call = (user, method, path, body) => user.api(method, path, demoTenant.id, body);
const bootstrap = async (user = owner) => (await call(user, 'GET', '/v1/inventory/bootstrap')).body;
const productIn = async (id) => (await bootstrap()).products.find((product) => product.id === id);
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

describe('product field edits', () => {
  it('change one field each, answer the product as the bootstrap then lists it', async () => {
    const edits = [
      ['PATCH', '/v1/products/product-cafe/name', { name: '  Café tostado 500 g ' }, { name: 'Café tostado 500 g' }],
      ['PATCH', '/v1/products/product-cafe/barcode', { barcode: '7709990001112' }, { barcode: '7709990001112' }],
      ['PATCH', '/v1/products/product-cafe/group', { groupId: 'group-bebidas' }, { groupId: 'group-bebidas', groupName: 'Bebidas' }],
      ['PATCH', '/v1/products/product-cafe/group', { groupId: null }, { groupId: null, groupName: null }],
      // Prices are kept VAT included: a new rate leaves them alone.
      ['PATCH', '/v1/products/product-cafe/tax-rate', { taxRate: 19 }, { taxRate: 19, salePriceCop: 21000 }],
    ];
    for (const [method, path, body, changed] of edits) {
      const previous = await productIn('product-cafe');
      const answer = await call(owner, method, path, body);
      assert.equal(answer.status, 200, path);
      assert.deepEqual(answer.body.product, { ...previous, ...changed }, path);
      assert.deepEqual(await productIn('product-cafe'), answer.body.product, path);
    }
  });

  it('set a list price: a new one is added, an own one replaced, the default list also sets the sale price', async () => {
    const mayorista = await call(owner, 'PUT', '/v1/products/product-cafe/prices/list-mayorista', { priceCop: 19500 });
    assert.equal(mayorista.status, 200);
    assert.equal(mayorista.body.product.salePriceCop, 21000);
    assert.deepEqual(mayorista.body.product.priceLists, [
      { priceListId: 'list-general', priceCop: 21000 },
      { priceListId: 'list-mayorista', priceCop: 19500 },
    ]);
    const general = (await call(owner, 'PUT', '/v1/products/product-cafe/prices/list-general', { priceCop: 22500 })).body.product;
    assert.equal(general.salePriceCop, 22500);
    assert.deepEqual(general.priceLists, [
      { priceListId: 'list-general', priceCop: 22500 },
      { priceListId: 'list-mayorista', priceCop: 19500 },
    ]);
    assert.deepEqual(await productIn('product-cafe'), general);
  });

  it('refuse faulty values with a Spanish sentence and change nothing', async () => {
    const cases = [
      ['PATCH', 'product-cafe/name', { name: ' A ' }, 400, 'El nombre del producto debe tener entre 2 y 120 caracteres.'],
      ['PATCH', 'product-cafe/name', { name: 'x'.repeat(121) }, 400, 'El nombre del producto debe tener entre 2 y 120 caracteres.'],
      ['PATCH', 'product-cafe/name', {}, 400, 'El nombre del producto debe tener entre 2 y 120 caracteres.'],
      // Another product's name, whatever its case or accents.
      ['PATCH', 'product-cafe/name', { name: 'QUESO CAMPESINO (KG)' }, 409, 'Ya existe un producto con ese nombre.'],
      ['PATCH', 'product-cafe/name', { name: 'jabon de barra x3' }, 409, 'Ya existe un producto con ese nombre.'],
      ['PATCH', 'product-cafe/barcode', { barcode: '770-123' }, 400, 'El código de barras solo puede contener números.'],
      ['PATCH', 'product-cafe/barcode', { barcode: '' }, 400, 'El código de barras solo puede contener números.'],
      ['PATCH', 'product-cafe/barcode', { barcode: 7709990001112 }, 400, 'El código de barras solo puede contener números.'],
      ['PATCH', 'product-cafe/barcode', { barcode: '7700000000017' }, 409, 'Ya existe un producto con el código de barras 7700000000017.'],
      ['PATCH', 'product-cafe/group', { groupId: 'group-nope' }, 400, 'El grupo elegido no existe.'],
      ['PATCH', 'product-cafe/tax-rate', { taxRate: 16 }, 400, 'El IVA del producto debe ser 0, 5 o 19 %.'],
      ['PATCH', 'product-cafe/tax-rate', { taxRate: '19' }, 400, 'El IVA del producto debe ser 0, 5 o 19 %.'],
      ['PUT', 'product-cafe/prices/list-nope', { priceCop: 1000 }, 400, 'La lista de precios elegida no existe.'],
      ['PUT', 'product-cafe/prices/list-general', { priceCop: 0 }, 400, 'El precio debe ser en pesos enteros y mayor que cero.'],
      ['PUT', 'product-cafe/prices/list-general', { priceCop: 1500.5 }, 400, 'El precio debe ser en pesos enteros y mayor que cero.'],
      ['PUT', 'product-cafe/prices/list-general', { priceCop: '1500' }, 400, 'El precio debe ser en pesos enteros y mayor que cero.'],
      ['PATCH', 'product-nope/name', { name: 'Algo nuevo' }, 404, 'Producto no encontrado.'],
    ];
    const unchanged = await bootstrap();
    for (const [method, path, body, status, message] of cases) {
      const label = `${method} ${path} ${JSON.stringify(body)}`;
      assert.deepEqual(errorOf(await call(owner, method, `/v1/products/${path}`, body)), { status, message }, label);
    }
    assert.deepEqual(await bootstrap(), unchanged);
  });

  it('keep the own name and barcode free for the product itself', async () => {
    assert.equal((await call(owner, 'PATCH', '/v1/products/product-cafe/name', { name: 'CAFÉ MOLIDO 500 G' })).status, 200);
    assert.equal((await call(owner, 'PATCH', '/v1/products/product-cafe/barcode', { barcode: '7701234567890' })).status, 200);
  });
});

describe('DELETE /v1/products/{id}', () => {
  it('removes a product without stock from the bootstrap and keeps the movements naming it', async () => {
    // Linterna LED has no stock; an entry and an exit of it stay in the history.
    await call(owner, 'POST', '/v1/inventory/movements', {
      kind: 'entry', locationId: 'location-bodega', effectiveDate: '2026-01-10', lines: [{ productId: 'product-linterna', quantity: 1, unitCostCop: 9000 }],
    });
    await call(owner, 'POST', '/v1/inventory/movements', {
      kind: 'exit', locationId: 'location-bodega', effectiveDate: '2026-01-11', reason: 'merma', lines: [{ productId: 'product-linterna', quantity: 1 }],
    });
    const deleted = await call(owner, 'DELETE', '/v1/products/product-linterna');
    assert.equal(deleted.status, 200);
    assert.equal(deleted.body.product.id, 'product-linterna');
    assert.equal(await productIn('product-linterna'), undefined);
    const { movements } = (await call(owner, 'GET', '/v1/inventory/movements?limit=100')).body;
    const named = movements.filter((movement) => movement.lines.some((line) => line.productId === 'product-linterna'));
    assert.equal(named.length, 2);
    assert.equal(named[0].lines[0].productName, 'Linterna LED');
    // Gone means gone for every later call.
    assert.equal((await call(owner, 'DELETE', '/v1/products/product-linterna')).status, 404);
  });

  it('refuses a product with stock, also a fraction of a unit, and keeps it', async () => {
    await call(owner, 'POST', '/v1/inventory/movements', {
      kind: 'entry', locationId: 'location-bodega', effectiveDate: '2026-01-10', lines: [{ productId: 'product-linterna', quantity: 0.001, unitCostCop: 9000 }],
    });
    for (const id of ['product-cafe', 'product-linterna']) {
      assert.deepEqual(errorOf(await call(owner, 'DELETE', `/v1/products/${id}`)), {
        status: 409,
        message: 'No puedes eliminar un producto con existencias.',
      });
      assert.ok(await productIn(id), id);
    }
  });
});

describe('who may edit products', () => {
  const writes = [
    ['PATCH', '/v1/products/product-linterna/name', { name: 'Linterna recargable' }],
    ['PATCH', '/v1/products/product-linterna/barcode', { barcode: '7709990001112' }],
    ['PATCH', '/v1/products/product-linterna/group', { groupId: null }],
    ['PATCH', '/v1/products/product-linterna/tax-rate', { taxRate: 0 }],
    ['PUT', '/v1/products/product-linterna/prices/list-mayorista', { priceCop: 14000 }],
    ['DELETE', '/v1/products/product-linterna', undefined],
  ];

  it('refuses every edit and the deletion to an operator, changing nothing', async () => {
    const unchanged = await bootstrap();
    for (const [method, path, body] of writes) {
      assert.deepEqual(errorOf(await call(caja, method, path, body)), { status: 403, message: 'Solo Dirección puede administrar productos.' }, path);
    }
    assert.deepEqual(await bootstrap(), unchanged);
  });

  it('lets a platform administrator make them', async () => {
    const seed = structuredClone(fixture);
    seed.users.find((user) => user.username === 'caja').appMetadata = { platform_role: 'super_admin' };
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', body: JSON.stringify(seed) });
    const administrator = await signIn(standIn.origin, 'caja');
    for (const [method, path, body] of writes) assert.equal((await call(administrator, method, path, body)).status, 200, path);
  });
});
