import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { call, creditPurchase, errorOf, heldOf, line, openCentro, payableOf, today } from '../test-support/purchasingCalls.mjs';
import { standInResetForEachTest } from '../test-support/standIn.mjs';

// The cash of a purchase and of a supplier payment leaves Sede Centro's open
// shift as an expense its close counts; without an open shift it is refused.

const standIn = standInResetForEachTest('direccion');
const [owner] = standIn.users;
const held = heldOf(standIn);

// 10,000 without VAT: 4,000 in cash and 6,000 by transfer.
const splitPurchase = (change = {}) => ({
  supplierId: 'supplier-tostadores',
  supplierInvoiceNumber: `FV-${randomUUID().slice(0, 8)}`,
  invoiceDate: today,
  deliveredAt: today,
  paymentDate: today,
  locationId: 'location-bodega',
  lines: [line('product-arroz', 10, 1000, 0)],
  paymentType: 'cash',
  paymentMethodId: 'pm-efectivo',
  creditDays: 0,
  payments: [
    { amountCop: 4000, paymentType: 'cash', paymentMethodId: 'pm-efectivo' },
    { amountCop: 6000, paymentType: 'transfer', paymentMethodId: 'pm-transferencia' },
  ],
  withholdings: [],
  idempotencyKey: randomUUID(),
  ...change,
});

const supplierPayment = (payable, paymentMethodId, valueCop) => ({
  idempotencyKey: randomUUID(),
  supplierId: payable.supplierId,
  valueCop,
  applications: [{ payableId: payable.id, amountCop: valueCop }],
  paymentMethodId,
  paidAt: today,
});

const closeCentro = (sessionId, counts) =>
  call(owner, 'POST', '/v1/cash-register/close', { sessionId, counts, otherIncome: [], cashExpenses: [], safeguardedCashCop: 0, baseForNextDayCop: 0, bankDepositEnabled: false, justification: '' });

describe('cash paid to suppliers', () => {
  it('is an expense of the open shift, which the close expects', async () => {
    const sessionId = await openCentro(owner);
    const purchase = await call(owner, 'POST', '/v1/purchases', splitPurchase());
    assert.equal(purchase.status, 200, JSON.stringify(purchase.body));
    const credit = await creditPurchase(owner);
    const payable = await payableOf(owner, credit.number);
    assert.equal((await call(owner, 'POST', '/v1/supplier-payments', supplierPayment(payable, 'pm-efectivo', 20000))).status, 200);
    assert.equal((await call(owner, 'POST', '/v1/supplier-payments', supplierPayment(payable, 'pm-transferencia', 5000))).status, 200);

    const { cashJournal } = await held();
    assert.deepEqual(
      cashJournal.map((row) => [row.session_id, row.kind, row.amount_cop, row.concept]),
      [
        [sessionId, 'cash_expense', 4000, `Compra ${purchase.body.purchase.number} · Tostadores del Valle S.A.S.`],
        [sessionId, 'cash_expense', 20000, 'Pago a proveedor CE-0002 · Tostadores del Valle S.A.S.'],
      ],
    );
    // 200,000 opened, less 4,000 and 20,000 paid out.
    const closed = (await closeCentro(sessionId, { '100000': 1, '50000': 1, '20000': 1, '5000': 1, '1000': 1 })).body.session;
    assert.deepEqual([closed.expectedCashCop, closed.closingDifferenceCop], [176000, 0]);
  });

  it('is refused without an open shift, leaving the purchase and the payment unrecorded; other media need none', async () => {
    const before = await held();
    const refused = await call(owner, 'POST', '/v1/purchases', splitPurchase());
    assert.deepEqual(errorOf(refused), {
      status: 409,
      message: 'Abre la caja de Sede Centro para pagar la compra en efectivo: el efectivo se registra como egreso del turno abierto.',
    });
    const credit = await creditPurchase(owner);
    const payable = await payableOf(owner, credit.number);
    assert.deepEqual(errorOf(await call(owner, 'POST', '/v1/supplier-payments', supplierPayment(payable, 'pm-efectivo', 20000))), {
      status: 409,
      message: 'Abre la caja de Sede Centro para pagar al proveedor en efectivo: el efectivo se registra como egreso del turno abierto.',
    });
    assert.equal((await call(owner, 'POST', '/v1/supplier-payments', supplierPayment(payable, 'pm-transferencia', 5000))).status, 200);

    const after = await held();
    assert.deepEqual(
      [after.purchases.length, after.supplierPayments.length, after.cashJournal, after.products.find((product) => product.id === 'product-arroz').locationStock],
      [before.purchases.length + 1, before.supplierPayments.length + 1, [], before.products.find((product) => product.id === 'product-arroz').locationStock],
    );
    assert.equal((await payableOf(owner, credit.number)).balanceCop, payable.balanceCop - 5000);
  });
});
