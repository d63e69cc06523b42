import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// Internal voids of the seeded sales: REM-000111 of Andrés Mejía in Sede
// Chapinero (whose register is open), paid 50,000 in cash and 20,000 by
// transfer; REM-000110 of today in Sede Centro (no register open), 11,900 in
// cash; R-000103, 60,000 on own credit still pending; FE-000045 electronic;
// REM-000102 voided; REM-000112 with a return.

const standIn = standInResetForEachTest('direccion', 'caja');
const [owner, caja] = standIn.users;

const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const stockOf = (summary, productId) => summary.products.find((product) => product.id === productId).locationStock['location-bodega'];
const errorOf = (answer) => ({ status: answer.status, message: answer.body?.error?.message });
const preview = (saleId, user = owner) => user.api('GET', `/v1/sales/${saleId}/internal-void-preview`, demoTenant.id);
const voidSale = (saleId, body, user = owner) => user.api('POST', `/v1/sales/${saleId}/internal-void`, demoTenant.id, body);

const cash = (amountCop) => ({ kind: 'payment', paymentMethodId: 'pm-efectivo', amountCop, reference: '' });
const creditNote = (amountCop) => ({ kind: 'credit_note', amountCop, reference: '' });
const voidBody = (extra = {}) => ({
  requestId: randomUUID(),
  expectedTotalCop: 70000,
  internalNote: 'El cliente devolvió todo el pedido.',
  cancellationConfirmed: true,
  refundPlan: [cash(50000), creditNote(20000)],
  ...extra,
});

describe('GET /v1/sales/{id}/internal-void-preview', () => {
  it('answers the money received, apart from credit and balances, including portfolio payments applied to it', async () => {
    const previews = async () => ({
      'sale-rem-000111': (await preview('sale-rem-000111')).body.preview,
      'sale-r-000103': (await preview('sale-r-000103')).body.preview,
    });
    assert.deepEqual(await previews(), {
      'sale-rem-000111': { refundableCop: 70000, creditNoteAllowed: true, advanceRestoredCop: 0 },
      'sale-r-000103': { refundableCop: 0, creditNoteAllowed: true, advanceRestoredCop: 0 },
    });
    const paid = await owner.api('POST', '/v1/portfolio/payments', demoTenant.id, {
      requestId: randomUUID(),
      customerId: 'customer-andres',
      branchId: 'branch-centro',
      paymentMethodId: 'pm-transferencia',
      amountCop: 10000,
    });
    assert.equal(paid.status, 200, JSON.stringify(paid.body));
    assert.equal((await previews())['sale-r-000103'].refundableCop, 10000);
  });

  it('refuses what cannot be voided here, and anyone but Dirección', async () => {
    const cases = [
      ['sale-fe-000045', owner, 409, 'Una factura electrónica no se anula aquí: requiere una nota crédito referenciada.'],
      ['sale-rem-000102', owner, 409, 'Esta factura ya está anulada.'],
      ['sale-rem-000112', owner, 409, 'La factura tiene devoluciones registradas. Concilia primero sus documentos relacionados.'],
      ['sale-none', owner, 404, 'Venta no encontrada.'],
      ['sale-rem-000111', caja, 403, 'Solo Dirección puede modificar o anular facturas.'],
    ];
    for (const [saleId, user, status, message] of cases) assert.deepEqual(errorOf(await preview(saleId, user)), { status, message }, saleId);
  });
});

describe('POST /v1/sales/{id}/internal-void', () => {
  it('voids once: goods back, cash out of the open shift once, a credit note of the rest, the record listed', async () => {
    const before = await held();
    const body = voidBody();
    const first = await voidSale('sale-rem-000111', body);
    assert.equal(first.status, 200, JSON.stringify(first.body));
    const { cancellation } = first.body;
    assert.equal(cancellation.number, 'REM-000111');
    assert.equal(cancellation.creditNoteNumber, 'NC-3');
    assert.equal(cancellation.creditNoteCop, 20000);
    assert.equal(cancellation.internalNote, 'El cliente devolvió todo el pedido.');
    assert.equal(cancellation.createdBy, 'Daniela Cárdenas');
    assert.deepEqual(cancellation.refundMethods, [
      { method: 'Efectivo', amountCop: 50000, reference: '' },
      { method: 'Nota crédito interna', amountCop: 20000, reference: '' },
    ]);
    // The retry of a lost answer: the same answer, nothing applied twice.
    assert.deepEqual((await voidSale('sale-rem-000111', body)).body, first.body);
    assert.deepEqual(errorOf(await voidSale('sale-rem-000111', { ...body, internalNote: 'Otra nota distinta.' })), {
      status: 409,
      message: 'La solicitud ya se registró con otro contenido.',
    });
    assert.deepEqual(errorOf(await voidSale('sale-rem-000111', voidBody())), { status: 409, message: 'Esta factura ya está anulada.' });

    const after = await held();
    assert.equal(after.earlierSales.find((sale) => sale.id === 'sale-rem-000111').status, 'cancelled');
    for (const productId of ['product-cafe', 'product-aceite', 'product-arroz']) assert.equal(stockOf(after, productId), stockOf(before, productId) + 2, productId);
    const outflows = after.cashJournal.filter((row) => row.concept === 'Devolución por anulación REM-000111');
    assert.deepEqual(outflows.map((row) => [row.session_id, row.kind, row.amount_cop]), [['session-chapinero-1', 'cash_expense', 50000]]);
    const chapinero = after.cash['branch-chapinero'];
    assert.deepEqual([chapinero.sales.voidCount, chapinero.sales.voidsCop], [1, 70000]);
    const note = after.creditNotes.find((entry) => entry.number === 'NC-3');
    assert.deepEqual([note.customerId, note.balanceCop, note.documentType], ['customer-andres', 20000, 'internal']);

    const listed = (await owner.api('GET', '/v1/sales/cancellations', demoTenant.id)).body.cancellations;
    assert.deepEqual(
      listed.map((entry) => [entry.sale_id, entry.internal_note, entry.created_by, entry.refund_methods.length]),
      [
        ['sale-rem-000102', 'Cliente desistió de la compra antes de recibir.', 'Ana Gómez', 1],
        ['sale-rem-000101', 'Anulada en el sistema anterior con nota crédito.', 'Ana Gómez', 1],
        ['sale-rem-000111', 'El cliente devolvió todo el pedido.', 'Daniela Cárdenas', 2],
      ],
    );
    assert.equal(listed[2].created_at, cancellation.createdAt);
  });

  it('refuses a changed total, a plan that is not the money received, a short note and cash without an open register', async () => {
    const before = await held();
    const cases = [
      ['sale-rem-000111', { expectedTotalCop: 69000 }, 409, 'La factura cambió desde que la abriste. Vuelve a abrirla.'],
      ['sale-rem-000111', { refundPlan: [cash(50000)] }, 400, 'Elige cómo devolver el dinero recibido: los medios deben sumar exactamente 70000 pesos.'],
      ['sale-rem-000111', { refundPlan: [cash(50000.5), creditNote(19999.5)] }, 400, 'Elige cómo devolver el dinero recibido: los medios deben sumar exactamente 70000 pesos.'],
      [
        'sale-rem-000111',
        { refundPlan: [cash(50000), { kind: 'payment', paymentMethodId: 'pm-anticipo', amountCop: 20000, reference: '' }] },
        400,
        'Elige cómo devolver el dinero recibido: los medios deben sumar exactamente 70000 pesos.',
      ],
      ['sale-rem-000111', { refundPlan: Array.from({ length: 13 }, (_, index) => cash(index < 12 ? 5000 : 10000)) }, 400, 'Elige cómo devolver el dinero recibido: los medios deben sumar exactamente 70000 pesos.'],
      ['sale-rem-000111', { internalNote: '  corto  ' }, 400, 'La nota interna debe tener entre 8 y 500 caracteres.'],
      ['sale-rem-000111', { cancellationConfirmed: false }, 400, 'Confirma la anulación antes de enviarla.'],
      ['sale-rem-000110', { expectedTotalCop: 11900, refundPlan: [cash(11900)] }, 409, 'Abre la caja para registrar la devolución en efectivo.'],
      ['sale-r-000103', { expectedTotalCop: 60000, refundPlan: [cash(1)] }, 400, 'Elige cómo devolver el dinero recibido: los medios deben sumar exactamente 0 pesos.'],
    ];
    for (const [saleId, extra, status, message] of cases) assert.deepEqual(errorOf(await voidSale(saleId, voidBody(extra))), { status, message }, JSON.stringify(extra));
    const after = await held();
    assert.deepEqual(after.products, before.products);
    assert.deepEqual(after.saleCancellations, before.saleCancellations);
    assert.deepEqual(after.cashJournal, before.cashJournal);
  });

  it('keeps no balance for the final consumer: the money goes back by a method', async () => {
    const sold = await owner.api('POST', '/v1/sales', demoTenant.id, {
      requestId: randomUUID(),
      documentType: 'remittance',
      branchId: 'branch-chapinero',
      locationId: 'location-bodega',
      sellerId: 'seller-ana',
      customerId: 'customer-final',
      priceListId: 'list-general',
      paymentMethodId: 'pm-transferencia',
      invoiceDiscountPercent: 0,
      lines: [{ productId: 'product-gaseosa', quantity: 1, unitPriceCop: 3000, discountPercent: 0 }],
    });
    const saleId = sold.body.sale.id;
    assert.deepEqual((await preview(saleId)).body.preview, { refundableCop: 3000, creditNoteAllowed: false, advanceRestoredCop: 0 });
    const refused = await voidSale(saleId, voidBody({ expectedTotalCop: 3000, refundPlan: [creditNote(3000)] }));
    assert.deepEqual(errorOf(refused), { status: 400, message: 'Elige cómo devolver el dinero recibido: los medios deben sumar exactamente 3000 pesos.' });
    const transfer = { kind: 'payment', paymentMethodId: 'pm-transferencia', amountCop: 3000, reference: '  TRF-1  ' };
    const voided = await voidSale(saleId, voidBody({ expectedTotalCop: 3000, refundPlan: [transfer] }));
    assert.deepEqual(voided.body.cancellation.refundMethods, [{ method: 'Transferencia', amountCop: 3000, reference: 'TRF-1' }]);
    assert.equal(voided.body.cancellation.creditNoteNumber, undefined);
    // Only cash leaves the drawer.
    assert.deepEqual((await held()).cashJournal.filter((row) => row.concept.includes(sold.body.sale.number)), []);
  });

  it('with nothing received, cancels the pending credit and gives back the advance used', async () => {
    const credit = await voidSale('sale-r-000103', voidBody({ expectedTotalCop: 60000, refundPlan: [] }));
    assert.equal(credit.status, 200, JSON.stringify(credit.body));
    const sale = await owner.api('POST', '/v1/sales', demoTenant.id, {
      requestId: randomUUID(),
      documentType: 'remittance',
      branchId: 'branch-centro',
      locationId: 'location-bodega',
      sellerId: 'seller-ana',
      customerId: 'customer-lucia',
      priceListId: 'list-general',
      paymentMethodId: 'pm-anticipo',
      invoiceDiscountPercent: 0,
      payments: [{ paymentMethodId: 'pm-anticipo', amountCop: 6900 }],
      lines: [{ productId: 'product-jabon', quantity: 1, unitPriceCop: 6900, discountPercent: 0 }],
    });
    assert.equal(sale.status, 200, JSON.stringify(sale.body));
    const saleId = sale.body.sale.id;
    assert.equal((await preview(saleId)).body.preview.advanceRestoredCop, 6900);
    const balance = async () => (await held()).advances.accounts.find((account) => account.customer_id === 'customer-lucia').balance_cop;
    const spent = await balance();
    assert.equal((await voidSale(saleId, voidBody({ expectedTotalCop: 6900, refundPlan: [] }))).status, 200);
    assert.equal(await balance(), spent + 6900);

    const portfolio = (await owner.api('GET', '/v1/portfolio', demoTenant.id)).body;
    const receivable = portfolio.receivables.find((entry) => entry.saleId === 'sale-r-000103');
    assert.deepEqual([receivable.balanceCop, receivable.status], [0, 'paid']);
    assert.equal((await held()).customers.find((customer) => customer.id === 'customer-andres').outstandingBalanceCop, 0);
  });
});
