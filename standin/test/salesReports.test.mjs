import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { after, before, describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore, bogotaDaysSpan } from '../src/shared/bogotaCalendar.mjs';
import { allocateSale } from '../src/api/sales/saleTotals.mjs';
import { toThousandths } from '../src/shared/stockQuantities.mjs';
import { demoTenant, fixture, signIn, startStandIn, stopStandIns } from '../test-support/standIn.mjs';

// The sales report's reads over the sales and returns the writes record, who
// may read them and with which figures, and the generated history behind them.

let origin;
before(async () => {
  origin = await startStandIn({ STANDIN_TEST_CONTROLS: '1' });
});
after(stopStandIns);

const daysAgo = (days) => bogotaDateDaysBefore(new Date(), days);
const today = bogotaDate(new Date());
const operatorId = fixture.users.find((user) => user.username === 'caja').id;
const ownerId = fixture.users.find((user) => user.username === 'direccion').id;

// The fixture's own earlier sales without the generated history, and three
// returns: of FE-000045 yesterday, of the 40-day-old credit sale R-000101 three
// days ago, and one without a sale in Sede Chapinero five days ago.
const knownReturns = [
  { id: 'return-fe', number: 'DEV-000201', createdDaysAgo: 1, createdByUserId: operatorId, creditNoteNumber: 'NC-000201', saleId: 'sale-fe-000045', branchId: 'branch-chapinero', locationId: 'location-bodega', customerId: 'customer-lucia', reason: 'defective', lines: [{ productId: 'product-cafe', quantity: 1, unitValueCop: 3333 }] },
  { id: 'return-old', number: 'DEV-000202', createdDaysAgo: 3, createdByUserId: ownerId, creditNoteNumber: 'NC-000202', saleId: 'sale-r-000101', branchId: 'branch-centro', locationId: 'location-bodega', customerId: 'customer-lucia', reason: 'changed_mind', lines: [{ productId: 'product-arroz', quantity: 2, unitValueCop: 2500 }] },
  { id: 'return-manual', number: 'DEV-000203', createdDaysAgo: 5, createdByUserId: operatorId, creditNoteNumber: 'NC-000203', branchId: 'branch-chapinero', locationId: 'location-bodega', customerId: 'customer-marta', reason: 'other', lines: [{ productId: 'product-jabon', quantity: 1, unitValueCop: 6900 }] },
];

// The remittances seeded for invoice corrections and voids stay out, so the figures below are the known ones.
const correctionSeeds = new Set(['sale-rem-000110', 'sale-rem-000111', 'sale-rem-000112']);

function knownFixture() {
  const [demo, ...others] = fixture.tenants;
  const { salesHistory: _history, ...plain } = demo;
  const sales = plain.sales.filter((sale) => !correctionSeeds.has(sale.id));
  return { ...fixture, tenants: [{ ...plain, sales, salesReturns: knownReturns }, ...others] };
}

const control = (path, body) =>
  fetch(`${origin}/__standin/${path}`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body ?? {}) }).then(async (answer) => ({ status: answer.status, body: await answer.json() }));
const held = async () => (await fetch(`${origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const report = (user, query) => user.api('GET', `/v1/reports/sales?${new URLSearchParams(query)}`, demoTenant.id);
const numbers = (answer) => [answer.body.sales.map((sale) => sale.number), answer.body.returns.map((entry) => entry.number)];
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

describe('the instants of a period of Bogota dates', () => {
  it('run from its first midnight to the midnight after its last day, as the dates of the records read in Bogota', () => {
    const span = bogotaDaysSpan('2026-12-01', '2026-12-17');
    const instants = ['2026-12-01T04:59:59.999Z', '2026-12-01T05:00:00.000Z', '2026-12-10T12:00:00.000Z', '2026-12-18T04:59:59.999Z', '2026-12-18T05:00:00.000Z'];
    const inside = instants.filter((instant) => Date.parse(instant) >= span.start && Date.parse(instant) < span.end);
    assert.deepEqual(inside, instants.slice(1, 4));
    assert.deepEqual(inside, instants.filter((instant) => bogotaDate(new Date(instant)) >= '2026-12-01' && bogotaDate(new Date(instant)) <= '2026-12-17'));
    assert.deepEqual(bogotaDaysSpan('', ''), { start: -Infinity, end: Infinity });
  });
});

describe('GET /v1/reports/sales over known records', () => {
  let owner;
  before(async () => {
    await control('reset', knownFixture());
    owner = await signIn(origin, 'direccion');
  });

  it('lists the sales of the period and its filters, and the returns by their own date and branch', async () => {
    const period = { from: daysAgo(6), to: today };
    const cases = [
      [period, ['REM-000102', 'FE-000045', 'REM-000101'], ['DEV-000201', 'DEV-000202', 'DEV-000203']],
      [{ ...period, branchId: 'branch-chapinero' }, ['FE-000045'], ['DEV-000201', 'DEV-000203']],
      [{ ...period, documentType: 'electronic' }, ['FE-000045'], ['DEV-000201', 'DEV-000202', 'DEV-000203']],
      [{ ...period, priceListId: 'list-mayorista' }, [], ['DEV-000201', 'DEV-000202', 'DEV-000203']],
      [{ ...period, priceListId: 'list-general', documentType: 'remittance', branchId: 'branch-centro' }, ['REM-000102', 'REM-000101'], ['DEV-000202']],
      // The 40-day-old sale stays out; its return of three days ago is in.
      [{ from: daysAgo(4), to: daysAgo(3) }, ['FE-000045'], ['DEV-000202']],
      [{ from: daysAgo(45), to: daysAgo(30) }, ['R-000101'], []],
    ];
    for (const [query, sales, returns] of cases) assert.deepEqual(numbers(await report(owner, query)), [sales, returns], JSON.stringify(query));
  });

  it('sums the sales that count, cancelled ones left out, with costs for the owner', async () => {
    const { body } = await report(owner, { from: daysAgo(6), to: today });
    // REM-000101 charged 10,000 + 8,000 for two Camisetas costing 6,500; FE-000045 10,000 with
    // 476 of VAT at 5 % for three Cafés costing 14,000; the cancelled REM-000102 counts nothing.
    assert.deepEqual(body.summary, {
      costCop: 55_000,
      documentCount: 2,
      profitCop: 18_000 + 9_524 - 55_000,
      taxCop: 476,
      ticketAverageCop: 14_000,
      totalCop: 28_000,
      totalQuantity: 5,
      costsVisible: true,
    });
    assert.equal(body.returnsAvailable, true);
    const sale = body.sales.find((entry) => entry.number === 'FE-000045');
    assert.deepEqual([sale.tenantId, sale.createdByName, sale.costCop, sale.costsVisible], [demoTenant.id, 'Camila Rojas', 42_000, true]);
    const oldReturn = body.returns.find((entry) => entry.number === 'DEV-000202');
    assert.deepEqual(
      [oldReturn.originalSaleNumber, oldReturn.createdByName, oldReturn.totalCop, oldReturn.costCop, oldReturn.creditNote.number, oldReturn.createdAt.slice(0, 10)],
      ['R-000101', 'Daniela Cárdenas', 5_000, 3_400, 'NC-000202', daysAgo(3)],
    );
    const manual = body.returns.find((entry) => entry.number === 'DEV-000203');
    assert.equal(manual.originalSaleId, undefined);
  });

  it('refuses a date that is not a calendar date and a period that ends before it starts', async () => {
    const cases = [
      [{ from: '2026-02-30', to: today }, 'La fecha 2026-02-30 no es válida; escríbela como AAAA-MM-DD.'],
      [{ from: daysAgo(1), to: '16/12/2026' }, 'La fecha 16/12/2026 no es válida; escríbela como AAAA-MM-DD.'],
      [{ from: today, to: daysAgo(1) }, 'La fecha inicial no puede ser posterior a la final.'],
    ];
    for (const [query, message] of cases) assert.deepEqual(errorOf(await report(owner, query)), { status: 400, message });
  });

  it('answers the stock of every product over all its bodegas with its minimum', async () => {
    const { status, body } = await owner.api('GET', '/v1/reports/sales/inventory', demoTenant.id);
    assert.equal(status, 200);
    const byId = new Map(body.products.map((product) => [product.id, product]));
    assert.equal(byId.size, fixture.tenants[0].inventoryBootstrap.products.length);
    assert.deepEqual(byId.get('product-cafe'), { id: 'product-cafe', name: 'Café molido 500 g', reference: byId.get('product-cafe').reference, stock: 45, lowStockThreshold: 5 });
    assert.deepEqual([byId.get('product-linterna').stock, byId.get('product-cable').stock], [0, 2.5]);
  });
});

describe('who reads the sales report', () => {
  it('lets owners and platform administrators in with costs, operators only with their switch and without costs', async () => {
    await control('reset', { ...knownFixture(), operatorModules: { [demoTenant.id]: { salesReports: true } } });
    const period = { from: daysAgo(6), to: today };
    const support = await report(await signIn(origin, 'soporte'), period);
    assert.deepEqual([support.status, support.body.summary.costCop], [200, 55_000]);

    const { body } = await report(await signIn(origin, 'caja'), period);
    assert.deepEqual(
      [body.summary.costCop, body.summary.profitCop, body.summary.totalCop, body.summary.costsVisible],
      [0, 0, 28_000, false],
    );
    const costFigures = [
      ...body.sales.flatMap((sale) => [sale.costCop, sale.profitCop, ...sale.lines.flatMap((line) => [line.unitCostCop, line.lineCostCop])]),
      ...body.returns.flatMap((entry) => [entry.costCop, ...entry.lines.map((line) => line.costCop)]),
    ];
    assert.deepEqual(new Set(costFigures), new Set([0]));
    assert.ok(body.sales.every((sale) => sale.costsVisible === false));
    // The operator's answer hid the costs of its own copy: the records still hold them.
    const again = await report(await signIn(origin, 'soporte'), period);
    assert.ok(again.body.sales.some((sale) => sale.lines.some((line) => line.unitCostCop > 0 && line.lineCostCop > 0)));

    await control('reset', knownFixture());
    const refused = await signIn(origin, 'caja');
    const message = 'Tu perfil no tiene permiso para consultar el reporte de ventas.';
    assert.deepEqual(errorOf(await report(refused, period)), { status: 403, message });
    assert.deepEqual(errorOf(await refused.api('GET', '/v1/reports/sales/inventory', demoTenant.id)), { status: 403, message });
    // Another tenant's owner names this tenant in vain.
    assert.equal((await report(await signIn(origin, 'otra'), period)).status, 403);
  });

  it('shows a sale and a return just recorded, named after who recorded them', async () => {
    await control('reset', knownFixture());
    const owner = await signIn(origin, 'direccion');
    const sold = await owner.api('POST', '/v1/sales', demoTenant.id, {
      requestId: randomUUID(),
      branchId: 'branch-sur',
      customerId: 'customer-andres',
      documentType: 'electronic',
      invoiceDiscountPercent: 0,
      lines: [{ discountPercent: 0, productId: 'product-pilas', quantity: 2, unitPriceCop: 8900 }],
      locationId: 'location-bodega',
      paymentMethodId: 'pm-efectivo',
      priceListId: 'list-general',
      receivedCop: 17_800,
      sellerId: 'seller-carlos',
    });
    assert.equal(sold.status, 200);
    const returned = await owner.api('POST', '/v1/sales-returns', demoTenant.id, {
      idempotencyKey: randomUUID(),
      saleId: sold.body.sale.id,
      branchId: 'branch-sur',
      locationId: 'location-bodega',
      customerId: 'customer-andres',
      reason: 'defective',
      lines: [{ productId: 'product-pilas', quantity: 1, unitValueCop: 8900 }],
    });
    assert.equal(returned.status, 200);
    const { body } = await report(owner, { from: today, to: today, branchId: 'branch-sur' });
    assert.deepEqual(numbers({ body }), [['FE-1'], ['DEV-1']]);
    assert.deepEqual([body.sales[0].createdByName, body.returns[0].createdByName, body.returns[0].creditNote.number], ['Daniela Cárdenas', 'Daniela Cárdenas', 'NC-3']);
  });
});

describe('the generated sales history', () => {
  const options = { tenantId: demoTenant.id, days: 30, sales: 300, lines: 700, returns: 40, cancelled: 3, seed: 11 };

  it('seeds the demo with 45 days up to today: both types, every member selling, a cancelled sale and returns of three kinds', async () => {
    await control('reset');
    const { salesHistory, earlierSales } = await held();
    const { sales, returns } = salesHistory;
    const days = new Set(sales.map((sale) => bogotaDate(new Date(sale.soldAt))));
    assert.deepEqual([days.size, [...days].sort()[0], [...days].sort().at(-1)], [45, daysAgo(44), today]);
    assert.ok(sales.every((sale) => Date.parse(sale.soldAt) <= Date.now()));
    assert.deepEqual(new Set(sales.map((sale) => sale.documentType)), new Set(['electronic', 'remittance']));
    assert.deepEqual(new Set(sales.map((sale) => sale.createdByName)), new Set(['Camila Rojas', 'Daniela Cárdenas', 'Bruno Pardo']));
    const newest = sales.toSorted((a, b) => b.soldAt.localeCompare(a.soldAt))[0];
    assert.equal(newest.status, 'cancelled');
    assert.ok(sales.some((sale) => sale.lines.some((line) => line.discountPercent > 0)));
    assert.ok(new Set(sales.flatMap((sale) => sale.lines.map((line) => line.taxRate))).size >= 3);
    const taken = new Set(earlierSales.map((sale) => sale.number));
    assert.ok(sales.every((sale) => !taken.has(sale.number)));
    assert.equal(new Set(sales.map((sale) => sale.number)).size, sales.length);

    const [ofHistory, ofOlder, manual] = returns;
    const historySale = sales.find((sale) => sale.id === ofHistory.originalSaleId);
    assert.ok(historySale && ofHistory.createdAt >= historySale.soldAt);
    assert.deepEqual([ofOlder.originalSaleNumber, manual.originalSaleId], ['R-000090', undefined]);
    // What the returns took back is no longer returnable.
    assert.equal(earlierSales.find((sale) => sale.number === 'R-000090').returnedLines.length, 1);
  });

  it('prices every sale by the sale arithmetic, and gives the same records for the same seed', async () => {
    const first = await control('sales-history', options);
    assert.deepEqual(first, { status: 200, body: { from: daysAgo(29), to: today, sales: 300, lines: 700, returns: 40 } });
    const { salesHistory } = await held();
    assert.equal(salesHistory.sales.flatMap((sale) => sale.lines).length, 700);
    assert.equal(salesHistory.sales.filter((sale) => sale.status === 'cancelled').length, 3);
    for (const sale of salesHistory.sales) {
      const priced = allocateSale(
        sale.lines.map((line) => ({ unitPriceCop: line.unitPriceCop, thousandths: toThousandths(line.quantity), discountPercent: line.discountPercent, taxRate: line.taxRate })),
        sale.documentType,
        sale.invoiceDiscountPercent,
      );
      assert.deepEqual([sale.totalCop, sale.taxCop, sale.subtotalCop, sale.totalDiscountCop], [priced.totals.totalCop, priced.totals.taxCop, priced.totals.subtotalCop, priced.totals.totalDiscountCop], sale.number);
      assert.equal(sale.profitCop, sale.subtotalCop - sale.costCop);
    }
    await control('sales-history', options);
    const again = await held();
    // Today's sales fall before the moment of the run, so only their day is fixed.
    const digest = (history) => history.sales.map((sale) => [sale.id, sale.number, bogotaDate(new Date(sale.soldAt)), sale.totalCop]).concat(history.returns.map((entry) => [entry.id, entry.number, entry.totalCop]));
    assert.deepEqual(digest(again.salesHistory), digest(salesHistory));
    // The first run's returns of older sales gave their goods back to them when it was replaced.
    const olderReturned = again.salesHistory.returns.filter((entry) => entry.originalSaleNumber === 'R-000090').length;
    assert.equal(again.earlierSales.find((sale) => sale.number === 'R-000090').returnedLines.length, olderReturned);
    const other = await control('sales-history', { ...options, seed: 12 });
    assert.equal(other.status, 200);
    assert.notDeepEqual(digest((await held()).salesHistory), digest(salesHistory));
  });

  it('refuses options it cannot honour', async () => {
    const cases = [
      { ...options, to: daysAgo(-1) },
      { ...options, lines: 299 },
      { ...options, days: 0 },
      { ...options, seed: 'x' },
      { ...options, tenantId: 'nadie' },
    ];
    for (const body of cases) assert.ok([400, 404].includes((await control('sales-history', body)).status), JSON.stringify(body));
  });
});
