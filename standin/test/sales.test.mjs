import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { after, before, beforeEach, describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant, fixture, signIn, startStandIn, stopStandIns } from '../test-support/standIn.mjs';

// Sales as the validation dialog sends them online and the desktop outbox
// pushes them: priced by the stand-in's own arithmetic, checked whole before
// anything moves, and the credit, credit-note and advance payments they use.

let origin;
let owner;
let caja;
before(async () => {
  origin = await startStandIn({ STANDIN_TEST_CONTROLS: '1' });
});
beforeEach(async () => {
  await fetch(`${origin}/__standin/reset`, { method: 'POST' });
  owner = await signIn(origin, 'direccion');
  caja = await signIn(origin, 'caja');
});
after(stopStandIns);

const today = bogotaDate(new Date());
const workedExample = [
  { discountPercent: 10, productId: 'product-camiseta', quantity: 2, unitPriceCop: 11900 },
  { discountPercent: 0, productId: 'product-queso', quantity: 1.5, unitPriceCop: 5000 },
  { discountPercent: 0, productId: 'product-arroz', quantity: 3, unitPriceCop: 2500 },
];
const cafe = (quantity = 1) => [{ discountPercent: 0, productId: 'product-cafe', quantity, unitPriceCop: 21000 }];
const saleBody = (extra = {}) => ({
  requestId: randomUUID(),
  branchId: 'branch-centro',
  customerId: 'customer-final',
  documentType: 'remittance',
  invoiceDiscountPercent: 0,
  lines: cafe(),
  locationId: 'location-bodega',
  paymentMethodId: 'pm-efectivo',
  priceListId: 'list-general',
  receivedCop: 21000,
  sellerId: 'seller-ana',
  ...extra,
});
const sell = (extra, user = caja) => user.api('POST', '/v1/sales', demoTenant.id, saleBody(extra));
const credit = (customerId, extra = {}) => sell({ customerId, paymentMethodId: 'pm-credito', receivedCop: 21000, ...extra });
const controlled = async () => (await fetch(`${origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const customerOf = async (id) => (await caja.api('GET', '/v1/commercial/bootstrap', demoTenant.id)).body.customers.find((entry) => entry.id === id);
const stockOf = async (productId) =>
  (await controlled()).products.find((product) => product.id === productId).locationStock['location-bodega'];

describe('POST /v1/sales pricing and numbering', () => {
  it('prices the worked example as an electronic invoice, with costs for owners only', async () => {
    const body = { documentType: 'electronic', lines: workedExample, invoiceDiscountPercent: 5, receivedCop: 50000 };
    const { status, body: answer } = await sell(body, owner);
    assert.equal(status, 200);
    const { sale } = answer;
    assert.equal(sale.number, 'FE-1');
    assert.deepEqual(
      sale.lines.map((line) => [line.taxRate, line.lineDiscountCop, line.invoiceDiscountCop, line.lineTaxCop, line.lineTotalCop, line.lineCostCop]),
      [
        [19, 2380, 1071, 3249, 20349, 13000],
        [5, 0, 375, 339, 7125, 4800],
        [0, 0, 375, 0, 7125, 5100],
      ],
    );
    assert.deepEqual(
      [sale.grossTotalCop, sale.lineDiscountCop, sale.invoiceDiscountCop, sale.totalDiscountCop, sale.subtotalCop, sale.taxCop, sale.totalCop],
      [38800, 2380, 1821, 4201, 31011, 3588, 34599],
    );
    assert.deepEqual([sale.totalQuantity, sale.costCop, sale.profitCop, sale.costsVisible], [6.5, 22900, 8111, true]);
    assert.deepEqual(sale.payments, [
      { paymentMethodId: 'pm-efectivo', paymentMethodName: 'Efectivo', amountCop: 34599, destination: '', reference: '', isCredit: false },
    ]);
    assert.equal(sale.requestId, undefined);

    const asOperator = (await caja.api('GET', `/v1/sales/${sale.id}`, demoTenant.id)).body.sale;
    assert.deepEqual([asOperator.costsVisible, asOperator.costCop, asOperator.profitCop, asOperator.lines[0].lineCostCop, asOperator.lines[0].unitCostCop], [false, 0, 0, 0, 0]);
    assert.equal(asOperator.totalCop, 34599);

    const remittance = (await sell({ lines: workedExample, invoiceDiscountPercent: 5, receivedCop: 34599 })).body.sale;
    assert.deepEqual([remittance.number, remittance.subtotalCop, remittance.taxCop, remittance.totalCop], ['REM-1', 34599, 0, 34599]);
    assert.ok(remittance.lines.every((line) => line.taxRate === 0));
  });

  it('shares an invoice discount out with the remainder on the last line, and survives a cart discounted whole', async () => {
    const peso = { discountPercent: 0, productId: 'product-arroz', quantity: 1, unitPriceCop: 1 };
    const shares = (await sell({ lines: [peso, peso, peso], invoiceDiscountPercent: 50, receivedCop: 1 })).body.sale;
    assert.deepEqual(shares.lines.map((line) => [line.invoiceDiscountCop, line.lineTotalCop]), [[1, 0], [1, 0], [0, 1]]);
    const free = (await sell({ lines: [{ ...peso, discountPercent: 100 }], invoiceDiscountPercent: 10, receivedCop: 0 })).body.sale;
    assert.deepEqual([free.invoiceDiscountCop, free.totalCop], [0, 0]);
  });

  it('numbers per document type from 1, and a repeated request id answers the first sale without a number', async () => {
    const repeated = saleBody();
    const first = await caja.api('POST', '/v1/sales', demoTenant.id, repeated);
    const again = await caja.api('POST', '/v1/sales', demoTenant.id, repeated);
    assert.deepEqual(again.body, first.body);
    const numbers = [];
    for (const documentType of ['remittance', 'electronic', 'remittance']) numbers.push((await sell({ documentType })).body.sale.number);
    assert.deepEqual([first.body.sale.number, ...numbers], ['REM-1', 'REM-2', 'FE-1', 'REM-3']);
    const held = await controlled();
    assert.equal(held.sales.length, 4);
    assert.equal(held.sales[0].requestId, repeated.requestId);
  });

  it('applies a pushed "sale.create" through the same code and numbering', async () => {
    const payload = saleBody();
    const operation = { id: randomUUID(), kind: 'sale.create', aggregateKey: 'branch:branch-centro:sales', payload, payloadHash: 'h1', deviceId: 'device-1' };
    const pushed = (await caja.api('POST', '/v1/offline/push', demoTenant.id, { operations: [operation] })).body.results[0];
    assert.equal(pushed.status, 'applied');
    assert.equal(pushed.serverResult.sale.number, 'REM-1');
    const online = await caja.api('POST', '/v1/sales', demoTenant.id, payload);
    assert.equal(online.body.sale.id, pushed.serverResult.sale.id);
    // The pull names the operation and device each change was logged for.
    const pulled = (await caja.api('GET', '/v1/offline/pull?cursor=0&limit=100', demoTenant.id)).body.events;
    assert.deepEqual(
      pulled.map(({ operationId, deviceId, aggregateKey }) => ({ operationId, deviceId, aggregateKey })),
      [{ operationId: operation.id, deviceId: 'device-1', aggregateKey: operation.aggregateKey }],
    );
    const refused = { ...operation, id: randomUUID(), payload: saleBody({ lines: cafe(41), receivedCop: 861000 }) };
    const rejected = (await caja.api('POST', '/v1/offline/push', demoTenant.id, { operations: [refused] })).body.results[0];
    assert.deepEqual([rejected.status, rejected.message], ['rejected', 'No hay existencias suficientes de Café molido 500 g en Bodega principal.']);
  });
});

describe('POST /v1/sales refusals change nothing', () => {
  it('answers 400 with a sentence for each faulty field', async () => {
    const cases = [
      [{ branchId: 'branch-norte' }, 'La sede de la venta no existe en este negocio.'],
      [{ locationId: 'location-nada' }, 'La bodega de la venta no existe en este negocio.'],
      [{ sellerId: undefined }, 'El vendedor de la venta no existe en este negocio.'],
      [{ customerId: 'customer-andina' }, 'El cliente de la venta no existe en este negocio.'],
      [{ priceListId: 'list-otra' }, 'La lista de precios de la venta no existe en este negocio.'],
      [{ paymentMethodId: 'pm-bitcoin' }, 'El medio de pago de la venta no existe en este negocio.'],
      [{ documentType: 'pos' }, 'El tipo de documento debe ser remisión o factura electrónica.'],
      [{ lines: [] }, 'La venta necesita al menos una línea.'],
      [{ lines: [{ ...cafe()[0], productId: 'product-otro' }] }, 'El producto de la línea 1 no existe en este negocio.'],
      [{ lines: [{ ...cafe()[0], quantity: 0.0005 }] }, 'La cantidad de la línea 1 debe estar entre 0,001 y 999.999,999, con hasta 3 decimales.'],
      [{ lines: [...cafe(), { ...cafe()[0], quantity: 1.2345 }] }, 'La cantidad de la línea 2 debe estar entre 0,001 y 999.999,999, con hasta 3 decimales.'],
      [{ lines: [{ ...cafe()[0], quantity: 1_000_000 }] }, 'La cantidad de la línea 1 debe estar entre 0,001 y 999.999,999, con hasta 3 decimales.'],
      [{ lines: [{ ...cafe()[0], unitPriceCop: 21000.5 }] }, 'El precio de la línea 1 debe ser en pesos enteros, cero o más.'],
      [{ lines: [{ ...cafe()[0], unitPriceCop: -1 }] }, 'El precio de la línea 1 debe ser en pesos enteros, cero o más.'],
      [{ lines: [{ ...cafe()[0], discountPercent: 101 }] }, 'El descuento de la línea 1 debe estar entre 0 y 100 %.'],
      [{ invoiceDiscountPercent: -5 }, 'El descuento de la factura debe estar entre 0 y 100 %.'],
      [{ receivedCop: 20999 }, 'El efectivo recibido no alcanza para el total de la venta.'],
      [{ paymentMethodId: 'pm-efectivo', payments: [{ paymentMethodId: 'pm-efectivo', amountCop: 20000 }] }, 'Los pagos combinados deben sumar el total de la venta.'],
      [{ payments: [{ paymentMethodId: 'pm-efectivo', amountCop: 21000 }, { paymentMethodId: 'pm-tarjeta', amountCop: 0 }] }, 'Cada pago debe ser en pesos enteros mayores que cero.'],
      [{ payments: [{ paymentMethodId: 'pm-efectivo', amountCop: 20999.5 }, { paymentMethodId: 'pm-tarjeta', amountCop: 0.5 }] }, 'Cada pago debe ser en pesos enteros mayores que cero.'],
      [{ paymentMethodId: 'pm-credito' }, 'El crédito propio necesita un cliente identificado.'],
    ];
    for (const [extra, message] of cases) {
      assert.deepEqual(errorOf(await sell(extra)), { status: 400, message }, JSON.stringify(extra));
    }
    const held = await controlled();
    assert.deepEqual([held.sales.length, await stockOf('product-cafe')], [0, 40]);
  });

  it('refuses a sale beyond the bodega stock, counting every line of a product, and moves nothing', async () => {
    const lines = [...cafe(30), { discountPercent: 0, productId: 'product-camiseta', quantity: 1, unitPriceCop: 11900 }, ...cafe(10.001)];
    const answer = await sell({ lines, receivedCop: 2_000_000 });
    assert.deepEqual(errorOf(answer), { status: 409, message: 'No hay existencias suficientes de Café molido 500 g en Bodega principal.' });
    assert.deepEqual([await stockOf('product-cafe'), await stockOf('product-camiseta')], [40, 25]);
    const exact = await sell({ lines: [...cafe(30), ...cafe(10)], receivedCop: 840000 });
    assert.equal(exact.status, 200);
    assert.equal(await stockOf('product-cafe'), 0);
  });
});

describe('POST /v1/sales payments', () => {
  it('records split payments as "Pago combinado", with the credit part on the customer account', async () => {
    const payments = [
      { paymentMethodId: 'pm-efectivo', amountCop: 30000 },
      { paymentMethodId: 'pm-transferencia', amountCop: 20000, destination: 'Bancolombia', reference: 'T-1' },
      { paymentMethodId: 'pm-credito', amountCop: 13000 },
    ];
    const { sale } = (await sell({ customerId: 'customer-andres', lines: cafe(3), payments, receivedCop: 50000 })).body;
    assert.deepEqual([sale.paymentMethodName, sale.paymentMethodId, sale.creditPrincipalCop], ['Pago combinado', 'pm-efectivo', 13000]);
    assert.deepEqual(sale.payments.map((payment) => [payment.paymentMethodName, payment.amountCop, payment.destination, payment.reference, payment.isCredit]), [
      ['Efectivo', 30000, '', '', false],
      ['Transferencia', 20000, 'Bancolombia', 'T-1', false],
      ['Crédito propio', 13000, '', '', true],
    ]);
    const andres = await customerOf('customer-andres');
    assert.deepEqual([andres.outstandingBalanceCop, andres.purchaseCount, andres.totalPurchasesCop], [73000, 3, 248000]);
    const { receivables } = (await caja.api('GET', '/v1/portfolio', demoTenant.id)).body;
    const left = receivables.find((entry) => entry.saleId === sale.id);
    assert.deepEqual([left.saleNumber, left.balanceCop, left.dueAt, left.status], ['REM-1', 13000, bogotaDateDaysBefore(new Date(), -30), 'current']);
  });

  it('applies own credit by the credit rules: overdue first, then the limit of pending invoices', async () => {
    assert.deepEqual(errorOf(await credit('customer-lucia')), { status: 409, message: 'El cliente tiene facturas vencidas.' });
    const first = await credit('customer-andres');
    assert.equal(first.status, 200);
    assert.deepEqual([first.body.sale.paymentMethodName, first.body.sale.creditPrincipalCop, first.body.sale.payments[0].isCredit], ['Crédito propio', 21000, true]);
    assert.deepEqual(errorOf(await credit('customer-andres')), { status: 409, message: 'El cliente ya tiene 2 facturas a crédito pendientes.' });
    assert.equal((await customerOf('customer-andres')).outstandingBalanceCop, 81000);
  });

  it('refuses own credit while it is off', async () => {
    const seed = structuredClone(fixture);
    seed.tenants[0].commercialBootstrap.creditSettings.enabled = false;
    await fetch(`${origin}/__standin/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(seed) });
    caja = await signIn(origin, 'caja');
    assert.deepEqual(errorOf(await credit('customer-andres')), { status: 400, message: 'El crédito propio no está activo en este negocio.' });
  });

  it('uses a credit note whole, once, and only for its own customer', async () => {
    const notes = async (customerId) => (await caja.api('GET', `/v1/sales-credit-notes?customerId=${customerId}`, demoTenant.id)).body.creditNotes;
    assert.deepEqual(await notes('customer-lucia'), [
      { id: 'credit-note-nc-1', number: 'NC-1', balanceCop: 20000 },
      { id: 'credit-note-nc-2', number: 'NC-2', balanceCop: 8000 },
    ]);
    assert.deepEqual(await notes('customer-andres'), []);
    const paying = (customerId, amountCop, reference = 'NC-2') =>
      sell({ customerId, payments: [{ paymentMethodId: 'pm-nota-credito', amountCop, reference }, { paymentMethodId: 'pm-efectivo', amountCop: 21000 - amountCop }] });
    const refusals = [
      ['customer-lucia', 7000, 'NC-2'],
      ['customer-andres', 8000, 'NC-2'],
      ['customer-lucia', 8000, 'NC-9'],
    ];
    for (const [customerId, amountCop, reference] of refusals) assert.equal((await paying(customerId, amountCop, reference)).status, 409, reference);
    const twice = await sell({
      customerId: 'customer-lucia',
      lines: cafe(2),
      payments: [
        { paymentMethodId: 'pm-nota-credito', amountCop: 8000, reference: 'NC-2' },
        { paymentMethodId: 'pm-nota-credito', amountCop: 8000, reference: 'NC-2' },
        { paymentMethodId: 'pm-efectivo', amountCop: 26000 },
      ],
    });
    assert.equal(twice.status, 409);
    assert.equal((await paying('customer-lucia', 8000)).status, 200);
    assert.deepEqual((await notes('customer-lucia')).map((note) => note.number), ['NC-1']);
    assert.equal((await paying('customer-lucia', 8000)).status, 409);
  });

  it('applies an advance to a remittance of an identified customer, up to the balance, as an "applied" event', async () => {
    const rows = async (table, query) => (await caja.rest('GET', `${table}?select=*&tenant_id=eq.${demoTenant.id}&customer_id=eq.customer-lucia${query}`)).body;
    const account = async () => (await rows('customer_advance_accounts', '&limit=1'))[0];
    assert.deepEqual([(await account()).balance_cop, (await account()).received_cop], [30000, 80000]);
    const advance = (extra, amountCop = 10000) =>
      sell({
        customerId: 'customer-lucia',
        advanceRequestId: 'ignored',
        payments: [{ paymentMethodId: 'pm-anticipo', amountCop }, { paymentMethodId: 'pm-efectivo', amountCop: 21000 - amountCop }],
        ...extra,
      });
    const refusals = [
      [{ documentType: 'electronic' }, 10000, 'El anticipo solo puede pagar una remisión.'],
      [{ customerId: 'customer-final' }, 10000, 'El anticipo necesita un cliente identificado.'],
      [{ lines: cafe(2), payments: [{ paymentMethodId: 'pm-anticipo', amountCop: 30001 }, { paymentMethodId: 'pm-efectivo', amountCop: 11999 }] }, 0, 'El anticipo supera el saldo disponible del cliente.'],
    ];
    for (const [extra, amountCop, message] of refusals) assert.deepEqual(errorOf(await advance(extra, amountCop)), { status: 409, message });
    const { sale } = (await advance({})).body;
    assert.deepEqual([(await account()).balance_cop, (await account()).applied_cop], [20000, 45000]);
    const events = await rows('customer_advance_events', '&order=created_at.desc&limit=200');
    assert.deepEqual([events.length, events[0].kind, events[0].amount_cop, events[0].sale_id], [5, 'applied', 10000, sale.id]);
    assert.deepEqual((await rows('customer_advance_events', '&order=created_at.desc&limit=1')).map((event) => event.kind), ['applied']);
    const stranger = await signIn(origin, 'otra');
    assert.deepEqual((await stranger.rest('GET', 'customer_advance_events?select=*')).body, []);
  });
});

describe('sale reads and the figures a sale moves', () => {
  it('lists sales newest first by number, Bogota dates and limit, and reads one by id', async () => {
    // Without the generated history, so that the fixture's own sales can be named.
    const [demo, ...others] = fixture.tenants;
    const { salesHistory: _history, ...demoWithoutHistory } = demo;
    await fetch(`${origin}/__standin/reset`, { method: 'POST', body: JSON.stringify({ ...fixture, tenants: [demoWithoutHistory, ...others] }) });
    caja = await signIn(origin, 'caja');
    const made = [];
    for (let index = 0; index < 3; index += 1) made.push((await sell({})).body.sale);
    const list = async (query) => (await caja.api('GET', `/v1/sales${query}`, demoTenant.id)).body.sales.map((sale) => sale.number);
    // The fixture's earlier sales were sold 2 to 6 days ago, its credit invoices 10 to 50 days ago and
    // its delivery orders' invoices 61 to 63 days ago; REM-000110 was sold today at 11:00, before these.
    const earlier = ['REM-000102', 'REM-000111', 'FE-000045', 'REM-000112', 'REM-000101', 'R-000103', 'R-000102', 'R-000101', 'R-000090', 'REM-000211', 'REM-000208', 'REM-000201', 'REM-000209', 'REM-000202', 'REM-000210', 'REM-000203'];
    assert.deepEqual(await list(''), ['REM-3', 'REM-2', 'REM-1', 'REM-000110', ...earlier]);
    assert.deepEqual(await list('?limit=2'), ['REM-3', 'REM-2']);
    assert.deepEqual(await list('?number=rem-2'), ['REM-2']);
    assert.deepEqual(await list('?number=REM-00010'), []);
    assert.deepEqual(await list(`?from=${today}&to=${today}`), ['REM-3', 'REM-2', 'REM-1', 'REM-000110']);
    assert.deepEqual(await list(`?to=${bogotaDateDaysBefore(new Date(), 1)}`), earlier);
    assert.deepEqual(await list(`?from=${bogotaDateDaysBefore(new Date(), 4)}&to=${bogotaDateDaysBefore(new Date(), 3)}`), ['REM-000111', 'FE-000045']);
    assert.equal((await caja.api('GET', `/v1/sales/${made[1].id}`, demoTenant.id)).body.sale.number, 'REM-2');
    assert.deepEqual(errorOf(await caja.api('GET', '/v1/sales/nada', demoTenant.id)), { status: 404, message: 'Venta no encontrada.' });
  });

  it('lists a period of thousands of sales whole up to the limit asked, newest first', async () => {
    // A past period of its own, so that no fixture sale falls in it.
    const to = bogotaDateDaysBefore(new Date(), 100);
    const history = { tenantId: demoTenant.id, days: 10, sales: 1200, lines: 1200, returns: 0, seed: 7, to };
    await fetch(`${origin}/__standin/sales-history`, { method: 'POST', body: JSON.stringify(history) });
    const from = bogotaDateDaysBefore(new Date(), 109);
    const listed = async (limit) => (await owner.api('GET', `/v1/sales?from=${from}&to=${to}&limit=${limit}`, demoTenant.id)).body.sales;
    const whole = await listed(5000);
    assert.equal(whole.length, 1200);
    const soldAt = whole.map((sale) => sale.soldAt);
    assert.deepEqual(soldAt, soldAt.toSorted().toReversed());
    assert.deepEqual((await listed(500)).map((sale) => sale.id), whole.slice(0, 500).map((sale) => sale.id));
  });

  it('adds the sale to the open register of its branch and to the customer', async () => {
    const payments = [
      { paymentMethodId: 'pm-efectivo', amountCop: 20000 },
      { paymentMethodId: 'pm-tarjeta', amountCop: 12000 },
      { paymentMethodId: 'pm-credito', amountCop: 10000 },
    ];
    await sell({ branchId: 'branch-chapinero', customerId: 'customer-andres', lines: cafe(2), payments, receivedCop: 20000 });
    await sell({ branchId: 'branch-chapinero', documentType: 'electronic' });
    await sell({});
    const status = (await caja.api('GET', '/v1/cash-register/status?branchId=branch-chapinero', demoTenant.id)).body;
    assert.deepEqual(status.sales, {
      documentCount: 2,
      cashSalesCop: 41000,
      electronicDocumentCount: 1,
      electronicSalesCop: 21000,
      remittanceDocumentCount: 1,
      remittanceSalesCop: 42000,
      nonCashSalesCop: 12000,
      creditSalesCop: 10000,
      totalSalesCop: 63000,
    });
    assert.equal((await caja.api('GET', '/v1/cash-register/status?branchId=branch-centro', demoTenant.id)).body.sales.documentCount, 0);
    const final = await customerOf('customer-final');
    assert.deepEqual([final.purchaseCount, final.totalPurchasesCop, final.outstandingBalanceCop], [2, 42000, 0]);
  });

  it('dates the seeded portfolio from the day of the reset', async () => {
    const { receivables } = (await caja.api('GET', '/v1/portfolio', demoTenant.id)).body;
    assert.deepEqual(
      receivables.map((entry) => [entry.saleNumber, entry.customerName, entry.balanceCop, entry.dueAt, entry.status]),
      [
        ['R-000090', 'Andrés Mejía', 0, bogotaDateDaysBefore(new Date(), 20), 'paid'],
        ['R-000101', 'Lucía Restrepo', 80000, bogotaDateDaysBefore(new Date(), 10), 'overdue'],
        ['R-000102', 'Lucía Restrepo', 40000, bogotaDateDaysBefore(new Date(), -5), 'due_soon'],
        ['R-000103', 'Andrés Mejía', 60000, bogotaDateDaysBefore(new Date(), -20), 'current'],
      ],
    );
  });
});
