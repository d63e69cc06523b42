import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// Corrections of the seeded remittances: REM-000110 sold today in Sede Centro
// (1 Camiseta, 11,900 in cash: corrected in place), REM-000111 of three days
// ago in Sede Chapinero, whose register is open (70,000: 50,000 cash and
// 20,000 transfer, replaced), REM-000112 with a return (protected),
// FE-000045 (electronic) and REM-000102 (voided).

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const stockOf = (summary, productId) => summary.products.find((product) => product.id === productId).locationStock['location-bodega'];
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const corrections = (saleId) => owner.api('GET', `/v1/sales/${saleId}/corrections`, demoTenant.id);
const correct = (saleId, body, user = owner) => user.api('POST', `/v1/sales/${saleId}/corrections`, demoTenant.id, body);

const line = (productId, quantity, unitPriceCop, discountPercent = 0) => ({ productId, quantity, unitPriceCop, discountPercent });
const pay = (paymentMethodId, amountCop) => ({ paymentMethodId, amountCop, destination: '', reference: '' });
const directBody = (extra = {}) => ({
  expectedRevision: 0,
  requestId: randomUUID(),
  internalNote: 'Faltó registrar una gaseosa.',
  lines: [line('product-camiseta', 1, 11900), line('product-gaseosa', 1, 3000)],
  payments: [pay('pm-efectivo', 14900)],
  ...extra,
});

describe('GET /v1/sales/{id}/corrections', () => {
  it('answers the context each kind of document has', async () => {
    const contexts = {};
    for (const saleId of ['sale-rem-000110', 'sale-rem-000111', 'sale-rem-000112', 'sale-fe-000045', 'sale-rem-000102']) {
      const answer = (await corrections(saleId)).body;
      assert.deepEqual(answer.corrections, []);
      contexts[saleId] = answer.context;
    }
    assert.deepEqual(
      Object.values(contexts).map((context) => context.mode),
      ['direct', 'replacement', 'protected', 'fiscal', 'protected'],
    );
    assert.deepEqual(contexts['sale-rem-000111'], {
      mode: 'replacement',
      reason: 'El día o el turno de esta remisión ya cerró: se conserva anulada y se guarda un reemplazo.',
      refundableCop: 70000,
      creditNoteAllowed: true,
      remainingCop: 0,
      advanceRestoredCop: 0,
    });
    assert.equal(contexts['sale-rem-000112'].reason, 'Esta remisión tiene devoluciones registradas. Concilia primero sus documentos relacionados.');
  });
});

describe('POST /v1/sales/{id}/corrections in place', () => {
  it('rewrites the remittance, moves the stock by the difference once and adds revision #1', async () => {
    const before = await held();
    const body = directBody();
    const first = await correct('sale-rem-000110', body);
    assert.equal(first.status, 200, JSON.stringify(first.body));
    const { sale } = first.body;
    assert.deepEqual([sale.id, sale.number, sale.totalCop, sale.lines.length, sale.payments.map((entry) => entry.amountCop)], ['sale-rem-000110', 'REM-000110', 14900, 2, [14900]]);
    assert.deepEqual((await correct('sale-rem-000110', body)).body, first.body);

    const after = await held();
    assert.equal(stockOf(after, 'product-gaseosa'), stockOf(before, 'product-gaseosa') - 1);
    assert.equal(stockOf(after, 'product-camiseta'), stockOf(before, 'product-camiseta'));
    const history = (await corrections('sale-rem-000110')).body.corrections;
    assert.deepEqual(history.map((entry) => [entry.revision, entry.internalNote]), [[1, 'Faltó registrar una gaseosa.']]);
    assert.deepEqual(errorOf(await correct('sale-rem-000110', directBody())), { status: 409, message: 'La remisión cambió mientras la corregías. Vuelve a abrirla.' });
    assert.equal((await correct('sale-rem-000110', directBody({ expectedRevision: 1, lines: [line('product-gaseosa', 1, 3000)], payments: [pay('pm-efectivo', 3000)] }))).status, 200);
    assert.equal(stockOf(await held(), 'product-camiseta'), stockOf(before, 'product-camiseta') + 1);
  });

  it('recounts a sale of the open shift as corrected, not twice', async () => {
    const sold = await owner.api('POST', '/v1/sales', demoTenant.id, {
      requestId: randomUUID(),
      documentType: 'remittance',
      branchId: 'branch-chapinero',
      locationId: 'location-bodega',
      sellerId: 'seller-ana',
      customerId: 'customer-marta',
      priceListId: 'list-general',
      paymentMethodId: 'pm-efectivo',
      invoiceDiscountPercent: 0,
      receivedCop: 3000,
      lines: [line('product-gaseosa', 1, 3000)],
    });
    assert.equal(sold.status, 200, JSON.stringify(sold.body));
    const { id, number } = sold.body.sale;
    assert.equal((await corrections(id)).body.context.mode, 'direct');
    const body = directBody({ lines: [line('product-gaseosa', 2, 3000)], payments: [pay('pm-efectivo', 2000), pay('pm-tarjeta', 4000)] });
    assert.equal((await correct(id, body)).status, 200);
    const status = (await owner.api('GET', '/v1/cash-register/status?branchId=branch-chapinero', demoTenant.id)).body;
    assert.deepEqual(
      [status.sales.documentCount, status.sales.totalSalesCop, status.sales.cashSalesCop, status.sales.nonCashSalesCop],
      [1, 6000, 2000, 4000],
    );
    assert.deepEqual(
      status.documents.map((document) => [document.number, document.totalCop, document.paymentMethodName]),
      [[number, 6000, 'Pago combinado']],
    );
  });

  it('works the total out as the editor does: gross rounded first, exact halves up', async () => {
    const cases = [
      // 0.57 × 1,250 is 712.4999… in binary floating point; exactly it is 712.5.
      [[line('product-queso', 0.57, 1250)], 713],
      [[line('product-gaseosa', 3, 3333, 10)], 8999],
    ];
    for (const [expectedRevision, [lines, totalCop]] of cases.entries()) {
      assert.deepEqual(errorOf(await correct('sale-rem-000110', directBody({ expectedRevision, lines, payments: [pay('pm-efectivo', totalCop - 1)] }))), {
        status: 400,
        message: 'Los medios de pago deben sumar exactamente el nuevo total.',
      });
      const saved = await correct('sale-rem-000110', directBody({ expectedRevision, lines, payments: [pay('pm-efectivo', totalCop)] }));
      assert.equal(saved.body.sale?.totalCop, totalCop, JSON.stringify(saved.body));
    }
  });

  it('refuses what a correction may not do, changing nothing', async () => {
    const before = await held();
    const cases = [
      ['sale-rem-000110', directBody({ payments: [] }), 400, 'Los medios de pago deben sumar exactamente el nuevo total.'],
      ['sale-rem-000110', directBody({ payments: [pay('pm-credito', 14900)] }), 400, 'Una corrección directa no se paga con crédito propio, nota crédito ni anticipo.'],
      ['sale-rem-000110', directBody({ payments: [pay('pm-desconocido', 14900)] }), 400, 'Un medio de pago de la venta no existe en este negocio.'],
      ['sale-rem-000110', directBody({ internalNote: ' 1234567 ' }), 400, 'La nota interna debe tener entre 8 y 500 caracteres.'],
      ['sale-rem-000110', directBody({ lines: [line('product-linterna', 1, 15000)], payments: [pay('pm-efectivo', 15000)] }), 409, 'No hay existencias suficientes de Linterna LED en Bodega principal.'],
      ['sale-rem-000112', directBody(), 409, 'Esta remisión tiene devoluciones registradas. Concilia primero sus documentos relacionados.'],
      ['sale-fe-000045', directBody(), 409, 'Solo las remisiones se corrigen aquí; una factura electrónica se ajusta con nota crédito.'],
      ['sale-rem-000102', directBody(), 409, 'Esta factura ya está anulada.'],
      ['sale-rem-000110', directBody(), 403, 'Solo Dirección puede modificar o anular facturas.', caja],
    ];
    for (const [saleId, body, status, message, user] of cases) assert.deepEqual(errorOf(await correct(saleId, body, user)), { status, message }, message);
    const after = await held();
    assert.deepEqual([after.products, after.saleCorrections, after.earlierSales], [before.products, before.saleCorrections, before.earlierSales]);
  });
});

describe('POST /v1/sales/{id}/corrections as a replacement', () => {
  const replacementBody = (extra = {}) => ({
    expectedRevision: 0,
    requestId: randomUUID(),
    internalNote: 'El cliente solo se llevó el café.',
    lines: [line('product-cafe', 2, 21000)],
    payments: [pay('pm-nota-credito', 20000), pay('pm-efectivo', 22000)],
    replacementConfirmed: true,
    refundPlan: [
      { kind: 'payment', paymentMethodId: 'pm-efectivo', amountCop: 50000, reference: '' },
      { kind: 'credit_note', amountCop: 20000, reference: '' },
    ],
    ...extra,
  });

  it('keeps the original voided, saves a linked replacement paid by the note its refund made, and applies once', async () => {
    const before = await held();
    const body = replacementBody();
    const first = await correct('sale-rem-000111', body);
    assert.equal(first.status, 200, JSON.stringify(first.body));
    const { sale } = first.body;
    assert.notEqual(sale.id, 'sale-rem-000111');
    assert.deepEqual([sale.number, sale.status, sale.totalCop, sale.replacesSaleNumber, sale.branchId], ['REM-1', 'completed', 42000, 'REM-000111', 'branch-chapinero']);
    assert.deepEqual(sale.payments.map((entry) => [entry.paymentMethodId, entry.amountCop, entry.reference]), [['pm-nota-credito', 20000, 'NC-3'], ['pm-efectivo', 22000, '']]);
    assert.deepEqual((await correct('sale-rem-000111', body)).body, first.body);

    const after = await held();
    const original = after.earlierSales.find((entry) => entry.id === 'sale-rem-000111');
    assert.deepEqual([original.status, original.replacedBySaleId], ['cancelled', sale.id]);
    assert.equal(after.sales.length, before.sales.length + 1);
    assert.deepEqual(after.creditNotes.find((note) => note.number === 'NC-3').balanceCop, 0);
    assert.equal(stockOf(after, 'product-cafe'), stockOf(before, 'product-cafe'));
    assert.equal(stockOf(after, 'product-aceite'), stockOf(before, 'product-aceite') + 2);
    assert.deepEqual(after.cashJournal.filter((row) => row.concept === 'Devolución por anulación REM-000111').map((row) => row.amount_cop), [50000]);
    const figures = after.cash['branch-chapinero'].sales;
    assert.deepEqual([figures.voidCount, figures.voidsCop, figures.cashSalesCop, figures.totalSalesCop], [1, 70000, 22000, 42000]);
    assert.deepEqual((await corrections(sale.id)).body.context.originalNumber, 'REM-000111');
    const listed = (await owner.api('GET', '/v1/sales/cancellations', demoTenant.id)).body.cancellations;
    assert.equal(listed.at(-1).sale_id, 'sale-rem-000111');
  });

  it('needs the confirmation, a refund plan of the money received and enough balance for its notes', async () => {
    const before = await held();
    const cases = [
      [{ replacementConfirmed: false }, 400, 'Confirma el reemplazo y la devolución antes de guardar.'],
      [{ refundPlan: [] }, 400, 'Elige cómo devolver el dinero recibido: los medios deben sumar exactamente 70000 pesos.'],
      [
        { refundPlan: [{ kind: 'payment', paymentMethodId: 'pm-efectivo', amountCop: 70000, reference: '' }], payments: [pay('pm-nota-credito', 42000)] },
        409,
        'El saldo de notas crédito del cliente no alcanza para ese pago del reemplazo.',
      ],
    ];
    for (const [extra, status, message] of cases) assert.deepEqual(errorOf(await correct('sale-rem-000111', replacementBody(extra))), { status, message }, message);
    const after = await held();
    assert.deepEqual([after.products, after.creditNotes, after.sales, after.cashJournal], [before.products, before.creditNotes, before.sales, before.cashJournal]);
  });
});
