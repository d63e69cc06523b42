import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, fixture, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// Returns of goods: from a seeded sale (the remittance REM-000101 of two
// Camisetas charged 10,000 and 8,000, the electronic invoice FE-000045 of three
// Cafés charged 10,000 at 5 % VAT in Sede Chapinero, whose register is open,
// and the voided REM-000102) or by hand; checked whole before anything moves.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const stockOf = async (productId, locationId = 'location-bodega') =>
  (await held()).products.find((product) => product.id === productId).locationStock[locationId] ?? 0;
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });

const returnBody = (extra = {}) => ({
  branchId: 'branch-centro',
  customerId: 'customer-marta',
  idempotencyKey: randomUUID(),
  lines: [{ productId: 'product-camiseta', quantity: 2, unitValueCop: 9000 }],
  locationId: 'location-bodega',
  notes: '',
  reason: 'changed_mind',
  saleId: 'sale-rem-000101',
  ...extra,
});
const fromCafeInvoice = (quantity, unitValueCop = 3333) =>
  returnBody({ branchId: 'branch-chapinero', customerId: 'customer-lucia', saleId: 'sale-fe-000045', lines: [{ productId: 'product-cafe', quantity, unitValueCop }] });
const record = (body, user = caja) => user.api('POST', '/v1/sales-returns', demoTenant.id, body);
// A reset signs everyone out: answers the owner and the operator signed in afresh.
async function resetTo(seed) {
  await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', body: seed === undefined ? undefined : JSON.stringify(seed) });
  return [await signIn(standIn.origin, 'direccion'), await signIn(standIn.origin, 'caja')];
}
const recorded = async (body, user) => {
  const answer = await record(body, user);
  assert.equal(answer.status, 200, JSON.stringify(answer.body));
  return answer.body.salesReturn;
};

describe('POST /v1/sales-returns from a sale', () => {
  it('takes the goods back, issues the customer a credit note a later sale can spend, and the sale remembers it', async () => {
    const before = await stockOf('product-camiseta');
    const salesReturn = await recorded(returnBody({ notes: 'Talla equivocada' }));
    assert.deepEqual(
      [salesReturn.number, salesReturn.originalSaleNumber, salesReturn.originalSaleType, salesReturn.customerName, salesReturn.createdByName],
      ['DEV-1', 'REM-000101', 'remittance', 'Marta Salazar', 'Camila Rojas'],
    );
    assert.deepEqual(salesReturn.creditNote, { number: 'NC-3', balanceCop: 18000, documentType: 'internal' });
    assert.deepEqual([salesReturn.totalCop, salesReturn.taxCop, salesReturn.subtotalCop, salesReturn.costCop, salesReturn.totalQuantity], [18000, 0, 18000, 13000, 2]);
    assert.equal(await stockOf('product-camiseta'), before + 2);

    const sale = (await caja.api('GET', '/v1/sales/sale-rem-000101', demoTenant.id)).body.sale;
    assert.deepEqual(sale.returnedLines, [{ salesReturnId: salesReturn.id, productId: 'product-camiseta', quantity: 2, totalCop: 18000 }]);
    const listed = (await caja.api('GET', '/v1/sales?number=REM-000101&limit=1', demoTenant.id)).body.sales;
    assert.deepEqual(listed[0].returnedLines, sale.returnedLines);

    const notes = (await caja.api('GET', '/v1/sales-credit-notes?customerId=customer-marta', demoTenant.id)).body.creditNotes;
    assert.deepEqual(notes.map(({ number, balanceCop }) => ({ number, balanceCop })), [{ number: 'NC-3', balanceCop: 18000 }]);
    const spend = await caja.api('POST', '/v1/sales', demoTenant.id, {
      requestId: randomUUID(),
      branchId: 'branch-centro',
      customerId: 'customer-marta',
      documentType: 'remittance',
      invoiceDiscountPercent: 0,
      lines: [{ discountPercent: 0, productId: 'product-camiseta', quantity: 1, unitPriceCop: 18000 }],
      locationId: 'location-bodega',
      paymentMethodId: 'pm-nota-credito',
      payments: [{ paymentMethodId: 'pm-nota-credito', amountCop: 18000, reference: 'NC-3' }],
      priceListId: 'list-general',
      sellerId: 'seller-ana',
    });
    assert.equal(spend.status, 200, JSON.stringify(spend.body));
    assert.deepEqual((await caja.api('GET', '/v1/sales-credit-notes?customerId=customer-marta', demoTenant.id)).body.creditNotes, []);
  });

  it('gives back what is left of a line’s charge when the whole rest goes back at the average, else quantity × value', async () => {
    const cases = [
      { name: 'all three at once', steps: [[3, 3333]], totals: [10000] },
      { name: 'one, then the two left', steps: [[1, 3333], [2, 3333]], totals: [3333, 6667] },
      { name: 'the rest at another value', steps: [[1, 3333], [2, 3000]], totals: [3333, 6000] },
      { name: 'part of the rest', steps: [[2, 3333]], totals: [6666] },
    ];
    for (const { name, steps, totals } of cases) {
      const [freshOwner] = await resetTo();
      const got = [];
      for (const [quantity, value] of steps) got.push((await recorded(fromCafeInvoice(quantity, value), freshOwner)).totalCop);
      assert.deepEqual(got, totals, name);
    }
  });

  it('reverses the VAT of an electronic invoice, issues an electronic note and counts it in the branch’s open shift', async () => {
    const salesReturn = await recorded(fromCafeInvoice(3));
    assert.deepEqual([salesReturn.totalCop, salesReturn.taxCop, salesReturn.subtotalCop], [10000, 476, 9524]);
    assert.deepEqual(salesReturn.lines.map(({ productName, quantity, unitValueCop, taxCop, totalCop }) => ({ productName, quantity, unitValueCop, taxCop, totalCop })), [
      { productName: 'Café molido 500 g', quantity: 3, unitValueCop: 3333, taxCop: 476, totalCop: 10000 },
    ]);
    assert.equal(salesReturn.creditNote.documentType, 'electronic');
    const { cash } = await held();
    assert.deepEqual(cash['branch-chapinero'].returns, { count: 1, totalCop: 10000 });
    assert.deepEqual(cash['branch-centro'].returns, { count: 0, totalCop: 0 });
  });
});

describe('POST /v1/sales-returns by hand', () => {
  it('values each line at quantity × value without VAT and takes the goods to the chosen bodega', async () => {
    const before = await stockOf('product-queso', 'location-auxiliar');
    const salesReturn = await recorded(
      returnBody({
        saleId: undefined,
        customerId: 'customer-final',
        locationId: 'location-auxiliar',
        lines: [
          { productId: 'product-queso', quantity: 1.5, unitValueCop: 5001 },
          { productId: 'product-arroz', quantity: 2, unitValueCop: 2500 },
        ],
      }),
    );
    assert.deepEqual(salesReturn.lines.map((line) => [line.totalCop, line.taxCop]), [[7502, 0], [5000, 0]]);
    assert.equal(salesReturn.originalSaleNumber, undefined);
    assert.deepEqual(salesReturn.creditNote, { number: 'NC-3', balanceCop: 12502, documentType: 'internal' });
    assert.equal(await stockOf('product-queso', 'location-auxiliar'), before + 1.5);
    // Sede Centro has no open register: nothing counts it.
    assert.deepEqual((await held()).cash['branch-centro'].returns, { count: 0, totalCop: 0 });
  });
});

describe('POST /v1/sales-returns refusals', () => {
  const tooLong = 'x'.repeat(1001);
  const cases = [
    { name: 'voided sale', body: { saleId: 'sale-rem-000102', lines: [{ productId: 'product-arroz', quantity: 1, unitValueCop: 2500 }] }, status: 409, message: 'Esta venta está anulada; no admite devoluciones.' },
    { name: 'more than was sold', body: { lines: [{ productId: 'product-camiseta', quantity: 3, unitValueCop: 9000 }] }, status: 409, message: 'Solo puedes devolver 2 unidades de Camiseta básica de esta factura.' },
    { name: 'a product not on the sale', body: { lines: [{ productId: 'product-cafe', quantity: 1, unitValueCop: 100 }] }, status: 400, message: 'Café molido 500 g no se vendió en esta factura.' },
    { name: 'unknown sale', body: { saleId: 'sale-nada' }, status: 404, message: 'La venta de la devolución no existe en este negocio.' },
    { name: 'unknown branch', body: { branchId: 'branch-nada' }, status: 400, message: 'La sede de la devolución no existe en este negocio.' },
    { name: 'unknown bodega', body: { locationId: 'location-nada' }, status: 400, message: 'La bodega de la devolución no existe en este negocio.' },
    { name: 'unknown customer', body: { customerId: 'customer-nadie' }, status: 400, message: 'El cliente de la devolución no existe en este negocio.' },
    { name: 'unknown reason', body: { reason: 'capricho' }, status: 400, message: 'El motivo de la devolución no es válido.' },
    { name: 'no key', body: { idempotencyKey: '' }, status: 400, message: 'La devolución necesita su clave de solicitud.' },
    { name: 'notes too long', body: { notes: tooLong }, status: 400, message: 'La observación puede tener hasta 1000 caracteres.' },
    { name: 'no lines', body: { lines: [] }, status: 400, message: 'La devolución necesita al menos una línea.' },
    { name: 'unknown product', body: { lines: [{ productId: 'product-nada', quantity: 1, unitValueCop: 1 }] }, status: 400, message: 'El producto de la línea 1 no existe en este negocio.' },
    { name: 'zero quantity', body: { lines: [{ productId: 'product-camiseta', quantity: 0, unitValueCop: 9000 }] }, status: 400, message: 'La cantidad de la línea 1 debe ser mayor que cero, con hasta 3 decimales.' },
    { name: 'four decimals', body: { lines: [{ productId: 'product-camiseta', quantity: 1.0005, unitValueCop: 9000 }] }, status: 400, message: 'La cantidad de la línea 1 debe ser mayor que cero, con hasta 3 decimales.' },
    { name: 'zero value', body: { lines: [{ productId: 'product-camiseta', quantity: 1, unitValueCop: 0 }] }, status: 400, message: 'El valor de la línea 1 debe ser en pesos enteros, de 1 o más.' },
    { name: 'value with cents', body: { lines: [{ productId: 'product-camiseta', quantity: 1, unitValueCop: 12.5 }] }, status: 400, message: 'El valor de la línea 1 debe ser en pesos enteros, de 1 o más.' },
    {
      name: 'a faulty second line',
      body: { saleId: undefined, lines: [{ productId: 'product-arroz', quantity: 1, unitValueCop: 2500 }, { productId: 'product-queso', quantity: -1, unitValueCop: 5000 }] },
      status: 400,
      message: 'La cantidad de la línea 2 debe ser mayor que cero, con hasta 3 decimales.',
    },
    {
      name: 'the same product twice',
      body: { lines: [{ productId: 'product-camiseta', quantity: 1, unitValueCop: 9000 }, { productId: 'product-camiseta', quantity: 1, unitValueCop: 9000 }] },
      status: 400,
      message: 'Camiseta básica está más de una vez en la devolución.',
    },
  ];

  it('answers each fault with its Spanish sentence and changes nothing', async () => {
    const untouched = await held();
    for (const { name, body, status, message } of cases) {
      assert.deepEqual(errorOf(await record(returnBody(body))), { status, message }, name);
    }
    const after = await held();
    assert.deepEqual([after.salesReturns, after.creditNotes, after.products, after.earlierSales], [[], untouched.creditNotes, untouched.products, untouched.earlierSales]);
  });

  it('counts what earlier returns took from the sale', async () => {
    await recorded(returnBody({ lines: [{ productId: 'product-camiseta', quantity: 1.5, unitValueCop: 9000 }] }));
    assert.deepEqual(errorOf(await record(returnBody({ lines: [{ productId: 'product-camiseta', quantity: 1, unitValueCop: 9000 }] }))), {
      status: 409,
      message: 'Solo puedes devolver 0,5 unidades de Camiseta básica de esta factura.',
    });
  });
});

describe('POST /v1/sales-returns retries and access', () => {
  it('records a retried key once, answering the first return, and refuses the key with other content', async () => {
    const body = fromCafeInvoice(1);
    await fetch(`${standIn.origin}/__standin/inject`, { method: 'POST', body: JSON.stringify({ path: '/v1/sales-returns', drop: true }) });
    await assert.rejects(record(body));
    const again = await recorded(body);
    assert.equal(again.creditNote.number, 'NC-3');
    assert.deepEqual(errorOf(await record({ ...body, reason: 'defective' })), { status: 409, message: 'La solicitud ya se registró con otro contenido.' });
    const { salesReturns, earlierSales } = await held();
    assert.deepEqual(salesReturns.map((entry) => entry.id), [again.id]);
    assert.equal(earlierSales.find((sale) => sale.id === 'sale-fe-000045').returnedLines.length, 1);
  });

  it('refuses operators whose returns switch is off, before anything else', async () => {
    const seed = structuredClone(fixture);
    seed.tenants[0].operatorModules.returns = false;
    const [freshOwner, freshCaja] = await resetTo(seed);
    assert.deepEqual(errorOf(await record(returnBody({ reason: 'capricho' }), freshCaja)), { status: 403, message: 'Tu perfil no tiene permiso para registrar devoluciones.' });
    assert.equal((await record(returnBody(), freshOwner)).status, 200);
  });

  it('is not taken from a device’s outbox: returns need the server', async () => {
    const operation = { id: randomUUID(), kind: 'sales.return', aggregateKey: 'sales-return', payloadHash: 'h', payload: returnBody() };
    const pushed = await caja.api('POST', '/v1/offline/push', demoTenant.id, { operations: [operation] });
    assert.deepEqual(pushed.body.results, [{ operationId: operation.id, status: 'rejected', message: 'Operación no válida.' }]);
    assert.deepEqual((await held()).salesReturns, []);
  });
});
