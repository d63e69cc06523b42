import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { beforeEach, describe, it } from 'node:test';
import { call, creditPurchase, daysAgo, errorOf, heldOf, line, openCentro, payableOf, retefuente, today } from '../test-support/purchasingCalls.mjs';
import { standInResetForEachTest } from '../test-support/standIn.mjs';

// Units sent back to a supplier (stock, payable, withholdings and what stays
// in the tenant's favour), the declaration of a withholding's remittance, the
// purchases of a period and the suppliers' measures.

const standIn = standInResetForEachTest('direccion', 'caja', 'soporte');
const [owner, caja, soporte] = standIn.users;
const held = heldOf(standIn);
beforeEach(() => openCentro(owner));

const giveBack = (body, user = owner) => call(user, 'POST', '/v1/supplier-returns', body);
const declare = (id, body, user = owner) => call(user, 'POST', `/v1/purchase-withholdings/${encodeURIComponent(id)}/remittance`, body);
const bodegaStock = async (productId) => (await held()).products.find((product) => product.id === productId).locationStock['location-bodega'];

const returnOf = (purchase, quantities, change = {}) => ({
  purchaseId: purchase.id,
  reason: 'defective',
  returnedAt: today,
  lines: quantities.map(([index, quantity]) => ({ productId: purchase.lines[index].productId, purchaseLineId: purchase.lines[index].id, quantity })),
  idempotencyKey: randomUUID(),
  ...change,
});

// 3 cafés at 10,000 with 19 % VAT (gross 35,700) and 750 withheld: a payable of 34,950.
const threeCafes = () => creditPurchase(owner, { withholdings: [retefuente(30000)] });
const amountsOf = ({ totalQuantity, totalCop, withholdingReversedCop, reconciliationPendingCop, settlementCop, accountPayableAdjustmentCop, supplierCreditCop }) => ({
  totalQuantity,
  totalCop,
  withholdingReversedCop,
  reconciliationPendingCop,
  settlementCop,
  accountPayableAdjustmentCop,
  supplierCreditCop,
});

describe('POST /v1/supplier-returns', () => {
  it('takes 1.5 units out of stock, reverses the unremitted share and lowers the payable', async () => {
    const purchase = await threeCafes();
    const before = await bodegaStock('product-cafe');
    const answer = await giveBack(returnOf(purchase, [[0, 1.5]]));
    assert.equal(answer.status, 200, JSON.stringify(answer.body));
    const { supplierReturn } = answer.body;
    assert.deepEqual([supplierReturn.number, supplierReturn.purchaseNumber, supplierReturn.supplierName, supplierReturn.reason], ['DEV-0002', purchase.number, 'Tostadores del Valle S.A.S.', 'defective']);
    assert.deepEqual(amountsOf(supplierReturn), { totalQuantity: 1.5, totalCop: 17850, withholdingReversedCop: 375, reconciliationPendingCop: 0, settlementCop: 17475, accountPayableAdjustmentCop: 17475, supplierCreditCop: 0 });
    assert.deepEqual(supplierReturn.lines, [
      { id: purchase.lines[0].id, productId: 'product-cafe', productName: 'Café molido 500 g', productReference: 'CAF-500', purchaseLineId: purchase.lines[0].id, quantity: 1.5, taxRate: 19, unitCostBeforeTaxCop: 10000, totalCop: 17850 },
    ]);
    assert.equal(await bodegaStock('product-cafe'), before - 1.5);
    assert.deepEqual((({ balanceCop, paidCop, returnedCop }) => ({ balanceCop, paidCop, returnedCop }))(await payableOf(owner, purchase.number)), { balanceCop: 17475, paidCop: 0, returnedCop: 17475 });
    const saved = (await held()).purchases.find((entry) => entry.id === purchase.id);
    assert.deepEqual([saved.status, saved.lines[0].returnedQuantity], ['partially_returned', 1.5]);
  });

  it('keeps a remitted share pending reconciliation and leaves in the tenant favour what the payable no longer owes', async () => {
    const purchase = await threeCafes();
    assert.equal((await declare(purchase.withholdings[0].id, { status: 'remitted', reference: 'DIAN-490-2026' })).status, 200);
    const payable = await payableOf(owner, purchase.number);
    const paid = { supplierId: payable.supplierId, valueCop: 30000, applications: [{ payableId: payable.id, amountCop: 30000 }], paymentMethodId: 'pm-efectivo', paidAt: today, idempotencyKey: randomUUID() };
    assert.equal((await call(owner, 'POST', '/v1/supplier-payments', paid)).status, 200);
    const { supplierReturn } = (await giveBack(returnOf(purchase, [[0, 1.5]]))).body;
    assert.deepEqual(amountsOf(supplierReturn), { totalQuantity: 1.5, totalCop: 17850, withholdingReversedCop: 0, reconciliationPendingCop: 375, settlementCop: 17475, accountPayableAdjustmentCop: 4950, supplierCreditCop: 12525 });
    assert.equal((await payableOf(owner, purchase.number)).status, 'paid');
  });

  it('returns every unit in thousandths up to what is left, then marks the purchase returned', async () => {
    const purchase = await creditPurchase(owner, { lines: [line('product-cafe', 3, 10000), line('product-jabon', 2, 4000, 0)] });
    assert.equal((await giveBack(returnOf(purchase, [[0, 1.1]]))).status, 200);
    const cases = [
      [[[0, 2]], 'Solo puedes devolver 1,9 de Café molido 500 g.'],
      [[[1, 2.001]], 'Solo puedes devolver 2 de Jabón de barra x3.'],
    ];
    for (const [quantities, message] of cases) assert.deepEqual(errorOf(await giveBack(returnOf(purchase, quantities))), { status: 409, message });
    const rest = await giveBack(returnOf(purchase, [[0, 1.9], [1, 2]]));
    assert.deepEqual([rest.body.supplierReturn.totalQuantity, rest.body.supplierReturn.totalCop], [3.9, 22610 + 8000]);
    assert.equal((await held()).purchases.find((entry) => entry.id === purchase.id).status, 'returned');
    assert.deepEqual(errorOf(await giveBack(returnOf(purchase, [[0, 0.001]]))), { status: 409, message: 'Solo puedes devolver 0 de Café molido 500 g.' });
  });

  it('refuses more than the stock at the purchase location, and each faulty field, moving nothing', async () => {
    // The seeded COMP-0001 brought 5 lanterns that have all been sold since.
    const { recentPurchases } = (await call(owner, 'GET', '/v1/purchasing/bootstrap')).body;
    const seeded = recentPurchases.find((entry) => entry.number === 'COMP-0001');
    assert.deepEqual(errorOf(await giveBack(returnOf(seeded, [[0, 1]]))), { status: 409, message: 'No hay existencias suficientes de Linterna LED en Bodega principal.' });
    const purchase = await threeCafes();
    const other = await threeCafes();
    const cases = [
      [{ idempotencyKey: ' ' }, 'La devolución necesita su clave de idempotencia.'],
      [{ purchaseId: 'purchase-nada' }, 'La compra de la devolución no existe.'],
      [{ reason: 'changed_mind' }, 'El motivo de la devolución no es válido.'],
      [{ returnedAt: 'hoy' }, 'La fecha de la devolución debe ser una fecha AAAA-MM-DD.'],
      [{ returnedAt: daysAgo(-1) }, 'La fecha de la devolución no puede ser posterior a hoy.'],
      [{ lines: [] }, 'La devolución no tiene productos.'],
      [{ lines: [{ productId: 'product-cafe', purchaseLineId: other.lines[0].id, quantity: 1 }] }, `Una línea de la devolución no es de la compra ${purchase.number}.`],
      [{ lines: [{ productId: 'product-jabon', purchaseLineId: purchase.lines[0].id, quantity: 1 }] }, `Una línea de la devolución no es de la compra ${purchase.number}.`],
      [{ lines: [0.5, 0.5].map((quantity) => ({ productId: 'product-cafe', purchaseLineId: purchase.lines[0].id, quantity })) }, 'Café molido 500 g está más de una vez en la devolución.'],
      [{ lines: [{ productId: 'product-cafe', purchaseLineId: purchase.lines[0].id, quantity: 0 }] }, 'La cantidad a devolver de Café molido 500 g debe ser mayor que cero y tener hasta 3 decimales.'],
      [{ lines: [{ productId: 'product-cafe', purchaseLineId: purchase.lines[0].id, quantity: 1.0005 }] }, 'La cantidad a devolver de Café molido 500 g debe ser mayor que cero y tener hasta 3 decimales.'],
    ];
    for (const [change, message] of cases) {
      assert.deepEqual(errorOf(await giveBack(returnOf(purchase, [[0, 1]], change))), { status: 400, message }, JSON.stringify(change));
    }
    const { supplierReturns, payables } = await held();
    assert.equal(supplierReturns.length, 1);
    assert.equal(payables.find((entry) => entry.purchaseNumber === purchase.number).balanceCop, 34950);
  });

  it('records a repeated key once and refuses the same key with other content', async () => {
    const purchase = await threeCafes();
    const body = returnOf(purchase, [[0, 1]]);
    const first = await giveBack(body);
    assert.deepEqual((await giveBack(body)).body, first.body);
    assert.deepEqual(errorOf(await giveBack({ ...body, reason: 'other' })), { status: 409, message: 'La solicitud ya se registró con otro contenido.' });
    assert.equal((await held()).purchases.find((entry) => entry.id === purchase.id).lines[0].returnedQuantity, 1);
  });

  it('is refused to operators', async () => {
    const purchase = await threeCafes();
    assert.deepEqual(errorOf(await giveBack(returnOf(purchase, [[0, 1]]), caja)), { status: 403, message: 'Solo Dirección puede usar compras.' });
  });
});

describe('GET /v1/supplier-returns', () => {
  it('lists newest first with their lines, the seeded return last', async () => {
    const purchase = await threeCafes();
    await giveBack(returnOf(purchase, [[0, 1]]));
    const { returns } = (await call(owner, 'GET', '/v1/supplier-returns')).body;
    assert.deepEqual(
      returns.map(({ number, returnedAt, purchaseNumber, totalCop, lines }) => [number, returnedAt, purchaseNumber, totalCop, lines.map((entry) => [entry.productName, entry.quantity])]),
      [
        ['DEV-0002', today, purchase.number, 11900, [['Café molido 500 g', 1]]],
        ['DEV-0001', daysAgo(3), 'COMP-0002', 16660, [['Café molido 500 g', 1]]],
      ],
    );
  });
});

describe('POST /v1/purchase-withholdings/{id}/remittance', () => {
  const seededWithholding = async () => (await call(owner, 'GET', '/v1/purchasing/bootstrap')).body.recentPurchases[0].withholdings[0];

  it('records the declaration trimmed with its time, then never goes back to unremitted', async () => {
    const { id } = await seededWithholding();
    const unremitted = await declare(id, { status: 'unremitted', reference: '  ACTA-2026-11  ' });
    assert.deepEqual([unremitted.status, unremitted.body.withholding.remittanceStatus, unremitted.body.withholding.remittanceReference], [200, 'unremitted', 'ACTA-2026-11']);
    const remitted = (await declare(id, { status: 'remitted', reference: 'F490-0001' })).body.withholding;
    assert.deepEqual([remitted.id, remitted.valueCop, remitted.remittanceStatus, remitted.remittanceReference, typeof remitted.remittanceRecordedAt], [id, 21000, 'remitted', 'F490-0001', 'string']);
    assert.deepEqual(errorOf(await declare(id, { status: 'unremitted', reference: 'F490-0001' })), { status: 409, message: 'Una retención remitida no se puede marcar como no remitida.' });
    assert.equal((await declare(id, { status: 'remitted', reference: 'F490-0002' })).status, 200);
    assert.deepEqual((await seededWithholding()).remittanceReference, 'F490-0002');
  });

  it('refuses anyone but an owner and each faulty field', async () => {
    const { id } = await seededWithholding();
    const body = { status: 'remitted', reference: 'F490-0001' };
    const cases = [
      [soporte, id, body, 403, 'Solo Dirección puede registrar esta declaración.'],
      [caja, id, body, 403, 'Solo Dirección puede usar compras.'],
      [owner, 'retencion-nada', body, 404, 'La retención no existe.'],
      [owner, id, { ...body, status: 'unknown' }, 400, 'El estado de la declaración debe ser "unremitted" o "remitted".'],
      [owner, id, { ...body, reference: '  1234567  ' }, 400, 'La referencia o soporte debe tener entre 8 y 200 caracteres.'],
      [owner, id, { ...body, reference: 'x'.repeat(201) }, 400, 'La referencia o soporte debe tener entre 8 y 200 caracteres.'],
    ];
    for (const [user, withholdingId, sent, status, message] of cases) assert.deepEqual(errorOf(await declare(withholdingId, sent, user)), { status, message }, message);
    assert.equal((await seededWithholding()).remittanceStatus, 'unknown');
  });
});

describe('GET /v1/purchases', () => {
  const numbers = async (query) => (await call(owner, 'GET', `/v1/purchases${query}`)).body.purchases.map((purchase) => purchase.number);

  it('lists by invoice date newest first, within the period and for the supplier asked', async () => {
    const cases = [
      ['?limit=5000', ['COMP-0004', 'COMP-0003', 'COMP-0002', 'COMP-0001']],
      ['?limit=2', ['COMP-0004', 'COMP-0003']],
      [`?limit=5000&from=${daysAgo(20)}&to=${daysAgo(12)}`, ['COMP-0003', 'COMP-0002']],
      ['?limit=5000&supplierId=supplier-tostadores', ['COMP-0004', 'COMP-0002']],
      [`?limit=5000&from=${today}`, []],
    ];
    for (const [query, expected] of cases) assert.deepEqual(await numbers(query), expected, query);
    const returned = (await call(owner, 'GET', '/v1/purchases?limit=5000&supplierId=supplier-tostadores')).body.purchases[1];
    assert.deepEqual([returned.status, returned.lines[0].returnedQuantity], ['partially_returned', 1]);
  });

  it('refuses a limit outside 1 to 5000 and a date that is not one', async () => {
    for (const query of ['?limit=0', '?limit=5001', '?limit=2.5']) {
      assert.deepEqual(errorOf(await call(owner, 'GET', `/v1/purchases${query}`)), { status: 400, message: 'El límite debe ser un número entero de 1 a 5000.' }, query);
    }
    assert.equal(errorOf(await call(owner, 'GET', '/v1/purchases?to=2026-13-01')).status, 400);
  });
});

describe('GET /v1/supplier-performance', () => {
  it('measures each supplier of the seeded purchases, payment and return, highest total first', async () => {
    const { suppliers } = (await call(owner, 'GET', '/v1/supplier-performance')).body;
    assert.deepEqual(suppliers, [
      // Paid on the day and a day after the invoice; one of two delivered late; same unit cost throughout.
      { supplierId: 'supplier-tostadores', supplierName: 'Tostadores del Valle S.A.S.', purchaseCount: 2, averagePurchaseCop: 583100, totalPurchasedCop: 1166200, walletSharePercent: 86, averagePaymentDays: 1, returnRatePercent: 1.4, costTrendPercent: 0, deliveryReliabilityPercent: 50 },
      // Paid in part 32 days after the invoice.
      { supplierId: 'supplier-electricos', supplierName: 'Eléctricos Andes', purchaseCount: 1, averagePurchaseCop: 115430, totalPurchasedCop: 115430, walletSharePercent: 8.5, averagePaymentDays: 32, returnRatePercent: 0, deliveryReliabilityPercent: 100 },
      // Nothing paid yet, delivered the day after the invoice.
      { supplierId: 'supplier-lacteos', supplierName: 'Lácteos La Pradera S.A.S.', purchaseCount: 1, averagePurchaseCop: 74840, totalPurchasedCop: 74840, walletSharePercent: 5.5, returnRatePercent: 0, deliveryReliabilityPercent: 0 },
    ]);
  });

  it('follows the change of the average unit cost from the first purchase to the last', async () => {
    await creditPurchase(owner, { supplierId: 'supplier-lacteos', invoiceDate: daysAgo(1), deliveredAt: daysAgo(1), lines: [line('product-queso', 4, 4000, 0)] });
    const lacteos = (await call(owner, 'GET', '/v1/supplier-performance')).body.suppliers.find((entry) => entry.supplierId === 'supplier-lacteos');
    // 68,000 over 16 units (4,250) then 16,000 over 4 (4,000): −5.88 %.
    assert.deepEqual([lacteos.purchaseCount, lacteos.costTrendPercent, lacteos.deliveryReliabilityPercent], [2, -5.9, 50]);
  });
});
