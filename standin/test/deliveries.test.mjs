import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// Delivery orders: saved as drafts without selling anything, prepared into
// packages, reopened or cancelled, and invoiced by exactly one sale.

const standIn = standInResetForEachTest('direccion', 'caja', 'bodega', 'soporte');
const [owner, caja, bodega, soporte] = standIn.users;

const today = bogotaDate(new Date());
const tomorrow = bogotaDateDaysBefore(new Date(), -1);
const prepared = '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f6003';
const draftToday = '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f6001';
const invoiced = '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f6004';
const cancelled = '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f6007';
const preparedLines = { cafe: '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f7031', gaseosa: '0f1e2d3c-4b5a-4697-8a1b-2c3d4e5f7032' };

const control = (path, body) => fetch(`${standIn.origin}/__standin/${path}`, { method: 'POST', body: JSON.stringify(body ?? {}) });
const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const snapshot = async (user = owner) => (await user.api('GET', '/v1/deliveries', demoTenant.id)).body;
const orderOf = async (id) => (await snapshot()).orders.find((order) => order.id === id);

const line = (extra = {}) => ({
  lineId: randomUUID(),
  productId: 'product-cafe',
  productName: 'Café molido 500 g',
  quantity: 2,
  priceListId: 'list-general',
  unitPriceCop: 21000,
  discountPercent: 0,
  ...extra,
});
const orderBody = (extra = {}) => ({
  orderId: randomUUID(),
  customerId: 'customer-lucia',
  branchId: 'branch-centro',
  locationId: 'location-bodega',
  address: 'Calle 10 # 5-20',
  city: '',
  deliveryDate: today,
  notes: '',
  lines: [line()],
  ...extra,
});
const save = (body, user = owner) => user.api('POST', '/v1/deliveries/orders', demoTenant.id, body);
const step = (id, name, body = {}) => owner.api('POST', `/v1/deliveries/orders/${id}/${name}`, demoTenant.id, body);
const saleFor = (orderId, extra = {}) =>
  owner.api('POST', '/v1/sales', demoTenant.id, {
    orderId,
    requestId: randomUUID(),
    branchId: 'branch-centro',
    customerId: 'customer-andres',
    documentType: 'remittance',
    invoiceDiscountPercent: 0,
    lines: [
      { discountPercent: 0, productId: 'product-cafe', quantity: 3, unitPriceCop: 21000 },
      { discountPercent: 0, productId: 'product-gaseosa', quantity: 2, unitPriceCop: 2500 },
    ],
    locationId: 'location-bodega',
    paymentMethodId: 'pm-efectivo',
    priceListId: 'list-general',
    receivedCop: 68000,
    sellerId: 'seller-ana',
    ...extra,
  });

describe('GET /v1/deliveries', () => {
  it('seeds an order in every state, dated from today, with its customer and its sale', async () => {
    const { orders } = await snapshot();
    assert.deepEqual(
      orders.map((order) => [order.number, order.status, order.deliveryDate >= today ? order.deliveryDate : 'past', order.packages.length]),
      [
        ['PED-1', 'draft', today, 0],
        ['PED-2', 'draft', tomorrow, 0],
        ['PED-3', 'prepared', today, 2],
        ['PED-4', 'invoiced', 'past', 1],
        ['PED-5', 'invoiced', 'past', 1],
        ['PED-6', 'invoiced', 'past', 1],
        ['PED-7', 'cancelled', 'past', 0],
        ['PED-8', 'invoiced', 'past', 1],
        ['PED-9', 'invoiced', 'past', 1],
        ['PED-10', 'invoiced', 'past', 1],
        ['PED-11', 'invoiced', 'past', 1],
      ],
    );
    const invoicedOrders = orders.filter((order) => order.status === 'invoiced');
    assert.deepEqual(
      invoicedOrders.map((order) => [order.saleNumber, order.saleTotalCop, order.settlement, order.customerPhone]),
      [
        ['REM-000201', 10000, { kind: 'paid', balanceCop: 0 }, '3001234567'],
        ['REM-000202', 23800, { kind: 'credit', balanceCop: 13800 }, ''],
        ['REM-000203', 11500, { kind: 'collect', balanceCop: 11500 }, '3109876543'],
        ['REM-000208', 10000, { kind: 'paid', balanceCop: 0 }, ''],
        ['REM-000209', 10000, { kind: 'paid', balanceCop: 0 }, '3001234567'],
        ['REM-000210', 10000, { kind: 'paid', balanceCop: 0 }, '3109876543'],
        ['REM-000211', 10000, { kind: 'paid', balanceCop: 0 }, '3001234567'],
      ],
    );
    assert.ok(orders.every((order) => order.createdAt <= new Date().toISOString()));
    assert.equal('city' in orders[4], false, 'an order without city carries none');
    // "Ver factura" reads the order's sale.
    const sale = await owner.api('GET', `/v1/sales/${invoicedOrders[0].saleId}`, demoTenant.id);
    assert.deepEqual([sale.status, sale.body.sale.number, sale.body.sale.orderId], [200, 'REM-000201', invoiced]);
  });

  it('lets owners, platform administrators and operators with the orders switch in, and no one else', async () => {
    const calls = (users) => Promise.all(users.map(async (user) => (await user.api('GET', '/v1/deliveries', demoTenant.id)).status));
    assert.deepEqual(await calls([owner, soporte, caja, bodega]), [200, 200, 403, 403]);
    assert.equal(errorOf(await save(orderBody(), caja)).message, 'Tu perfil no tiene permiso para gestionar pedidos.');
    await control('reset', { operatorModules: { [demoTenant.id]: { orders: true } } });
    const operators = await Promise.all(['caja', 'bodega'].map((username) => signIn(standIn.origin, username)));
    assert.deepEqual(await calls(operators), [200, 200]);
  });
});

describe('POST /v1/deliveries/orders', () => {
  it('creates a draft numbered after the seeded ones and saves a retried creation once', async () => {
    const body = orderBody({ city: 'Medellín', notes: 'Timbre 2', lines: [line({ productName: 'otro nombre' })] });
    const first = await save(body);
    const again = await save(body);
    assert.equal(first.status, 200);
    assert.deepEqual(again.body.order, first.body.order);
    assert.deepEqual([first.body.order.number, first.body.order.status, first.body.order.packages], ['PED-12', 'draft', []]);
    assert.equal(first.body.order.lines[0].productName, 'Café molido 500 g');
    const ofThatId = (await snapshot()).orders.filter((order) => order.id === body.orderId);
    assert.equal(ofThatId.length, 1);
  });

  it('replaces a draft, keeping its number and creation, and refuses to edit any other state', async () => {
    const before = await orderOf(draftToday);
    const edited = await save(orderBody({ orderId: draftToday, address: 'Otra dirección 1', lines: [line({ quantity: 5 })] }));
    assert.deepEqual(
      [edited.body.order.number, edited.body.order.createdAt, edited.body.order.address, edited.body.order.lines[0].quantity],
      [before.number, before.createdAt, 'Otra dirección 1', 5],
    );
    for (const id of [prepared, invoiced, cancelled]) {
      assert.deepEqual(errorOf(await save(orderBody({ orderId: id }))), { status: 409, message: 'Este pedido ya no se puede editar.' });
    }
  });

  it('refuses a faulty order with its reason and saves nothing', async () => {
    const cases = [
      [{ orderId: 'PED-9' }, 'El identificador del pedido no es válido.'],
      [{ customerId: 'customer-andina' }, 'El cliente del pedido no existe en este negocio.'],
      [{ branchId: 'branch-norte' }, 'La sede del pedido no existe en este negocio.'],
      [{ locationId: 'location-otra-bodega' }, 'La bodega del pedido no existe en este negocio.'],
      [{ address: 'ab' }, 'La dirección de entrega debe tener entre 3 y 180 caracteres.'],
      [{ address: 'a'.repeat(181) }, 'La dirección de entrega debe tener entre 3 y 180 caracteres.'],
      [{ city: 'c'.repeat(121) }, 'La ciudad puede tener hasta 120 caracteres.'],
      [{ notes: 'n'.repeat(501) }, 'Las notas del pedido pueden tener hasta 500 caracteres.'],
      [{ deliveryDate: '2026-02-30' }, 'La fecha de entrega debe ser una fecha válida (AAAA-MM-DD).'],
      [{ lines: [] }, 'Agrega al menos un producto.'],
      [{ lines: [line({ productId: 'product-tornillo' })] }, 'El producto de la línea 1 no existe en este negocio.'],
      [{ lines: [line(), line({ priceListId: 'list-x' })] }, 'La lista de precios de la línea 2 no existe en este negocio.'],
      [{ lines: [line({ quantity: 0 })] }, 'La cantidad de la línea 1 debe ser mayor que cero, con hasta 3 decimales.'],
      [{ lines: [line({ unitPriceCop: 100.5 })] }, 'El precio de la línea 1 debe ser en pesos enteros, cero o más.'],
      [{ lines: [line({ unitPriceCop: -1 })] }, 'El precio de la línea 1 debe ser en pesos enteros, cero o más.'],
      [{ lines: [line({ discountPercent: 101 })] }, 'El descuento de la línea 1 debe estar entre 0 y 100 %.'],
      [{ lines: [line({ lineId: 'same' }), line({ lineId: 'same' })] }, 'Dos líneas del pedido tienen el mismo identificador.'],
    ];
    for (const [change, message] of cases) {
      assert.deepEqual(errorOf(await save(orderBody(change))), { status: 400, message }, JSON.stringify(change));
    }
    assert.equal((await snapshot()).orders.length, 11);
    assert.equal((await save(orderBody({ lines: [line({ unitPriceCop: 0, discountPercent: 100 })] }))).status, 200, 'the edges are allowed');
  });
});

describe('preparing, reopening and cancelling', () => {
  const newDraft = async (lines) => (await save(orderBody({ lines }))).body.order;
  const packagesOf = (...contents) => contents.map((items, index) => ({ number: index + 1, contents: items }));

  it('prepares a draft into packages and answers the same packages sent again', async () => {
    const order = await newDraft([line({ lineId: 'a', quantity: 3 }), line({ lineId: 'b', productId: 'product-gaseosa', quantity: 2 })]);
    const packages = packagesOf([{ lineId: 'a', quantity: 2 }, { lineId: 'b', quantity: 2 }], [{ lineId: 'a', quantity: 1 }]);
    const first = await step(order.id, 'prepare', { packages });
    assert.deepEqual([first.status, first.body.order.status, first.body.order.packages], [200, 'prepared', packages]);
    assert.equal((await step(order.id, 'prepare', { packages })).status, 200);
    const other = packagesOf([{ lineId: 'a', quantity: 3 }, { lineId: 'b', quantity: 2 }]);
    assert.deepEqual(errorOf(await step(order.id, 'prepare', { packages: other })), {
      status: 409,
      message: 'Solo un pedido por preparar puede confirmar sus paquetes.',
    });
  });

  it('accepts tenths that add up in floating point and refuses packages that do not hold the order', async () => {
    const order = await newDraft([line({ lineId: 'a', quantity: 0.3 })]);
    const cases = [
      [[], 'Un pedido se prepara en 1 a 20 paquetes.'],
      [packagesOf(...Array.from({ length: 21 }, () => [{ lineId: 'a', quantity: 0.3 / 21 }])), 'Un pedido se prepara en 1 a 20 paquetes.'],
      [[{ number: 2, contents: [{ lineId: 'a', quantity: 0.3 }] }], 'Los paquetes deben numerarse 1, 2, 3… sin saltos.'],
      [packagesOf([{ lineId: 'a', quantity: 0.3 }], []), 'Cada paquete debe contener al menos un producto.'],
      [packagesOf([{ lineId: 'x', quantity: 0.3 }]), 'Un paquete nombra un producto que no está en el pedido.'],
      [packagesOf([{ lineId: 'a', quantity: 0.4 }, { lineId: 'a', quantity: -0.1 }]), 'Las cantidades de los paquetes deben ser mayores que cero.'],
      [packagesOf([{ lineId: 'a', quantity: 0.1 }], [{ lineId: 'a', quantity: 0.1 }]), 'Revisa Café molido 500 g: el pedido tiene 0.3 unidades y los paquetes suman 0.2.'],
    ];
    for (const [packages, message] of cases) {
      assert.deepEqual(errorOf(await step(order.id, 'prepare', { packages })), { status: 400, message }, message);
    }
    assert.equal((await orderOf(order.id)).status, 'draft');
    const tenths = packagesOf([{ lineId: 'a', quantity: 0.1 }], [{ lineId: 'a', quantity: 0.2 }]);
    assert.equal((await step(order.id, 'prepare', { packages: tenths })).body.order.status, 'prepared');
  });

  it('reopens a prepared order without its packages and cancels drafts and prepared orders once', async () => {
    const reopened = await step(prepared, 'reopen');
    assert.deepEqual([reopened.body.order.status, reopened.body.order.packages], ['draft', []]);
    const cancelledOnce = await step(prepared, 'cancel');
    const again = await step(prepared, 'cancel');
    assert.deepEqual([cancelledOnce.body.order.status, again.status, again.body.order.status], ['cancelled', 200, 'cancelled']);
    const refusals = [
      [invoiced, 'cancel', 409, 'Un pedido facturado no se puede cancelar.'],
      [invoiced, 'reopen', 409, 'Solo un pedido listo para facturar se puede volver a editar.'],
      [cancelled, 'reopen', 409, 'Solo un pedido listo para facturar se puede volver a editar.'],
      [cancelled, 'prepare', 409, 'Solo un pedido por preparar puede confirmar sus paquetes.'],
      [invoiced, 'prepare', 409, 'Solo un pedido por preparar puede confirmar sus paquetes.'],
      [randomUUID(), 'cancel', 404, 'Pedido no encontrado.'],
    ];
    for (const [id, name, status, message] of refusals) assert.deepEqual(errorOf(await step(id, name)), { status, message }, `${name} ${id}`);
  });
});

describe('POST /v1/sales for an order', () => {
  it('invoices a prepared order once, whatever request id a second sale carries', async () => {
    const first = await saleFor(prepared);
    assert.equal(first.status, 200);
    const order = await orderOf(prepared);
    assert.deepEqual(
      [order.status, order.saleId, order.saleNumber, order.saleTotalCop, order.settlement],
      ['invoiced', first.body.sale.id, first.body.sale.number, first.body.sale.totalCop, { kind: 'paid', balanceCop: 0 }],
    );
    const stockAfterFirst = (await held()).products.find((product) => product.id === 'product-cafe').locationStock;
    // A second tab, or a changed payment after a lost answer: another request id.
    assert.deepEqual(errorOf(await saleFor(prepared, { paymentMethodId: 'pm-transferencia' })), { status: 409, message: 'Este pedido ya fue facturado.' });
    const after = await held();
    assert.deepEqual(after.sales.filter((sale) => sale.orderId === prepared).length, 1);
    assert.deepEqual(after.products.find((product) => product.id === 'product-cafe').locationStock, stockAfterFirst);
  });

  it('answers a repeated request with its first sale', async () => {
    const requestId = randomUUID();
    const first = await saleFor(prepared, { requestId });
    const again = await saleFor(prepared, { requestId });
    assert.deepEqual([again.status, again.body.sale.id], [200, first.body.sale.id]);
    assert.equal((await held()).sales.length, 1);
  });

  it('leaves the credit part as the balance the delivery carries', async () => {
    const answer = await saleFor(prepared, {
      customerId: 'customer-rank-camilo',
      payments: [
        { paymentMethodId: 'pm-efectivo', amountCop: 20000 },
        { paymentMethodId: 'pm-credito', amountCop: 48000 },
      ],
    });
    assert.equal(answer.status, 200, JSON.stringify(answer.body));
    assert.deepEqual((await orderOf(prepared)).settlement, { kind: 'credit', balanceCop: 48000 });
  });

  it('refuses a sale for an order that is not prepared, and moves nothing', async () => {
    const cases = [
      [draftToday, 409, 'Este pedido no está listo para facturar. Confirma sus paquetes primero.'],
      [cancelled, 409, 'Este pedido no está listo para facturar. Confirma sus paquetes primero.'],
      [invoiced, 409, 'Este pedido ya fue facturado.'],
      [randomUUID(), 400, 'El pedido de la venta no existe en este negocio.'],
    ];
    for (const [orderId, status, message] of cases) assert.deepEqual(errorOf(await saleFor(orderId)), { status, message }, orderId);
    const after = await held();
    assert.deepEqual([after.sales, after.deliveryOrders.find((order) => order.id === draftToday).status], [[], 'draft']);
  });
});
