import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { beforeEach, describe, it } from 'node:test';
import { call, creditPurchase, daysAgo, errorOf, heldOf, line, openCentro, payableOf, retefuente, today } from '../test-support/purchasingCalls.mjs';
import { standInResetForEachTest } from '../test-support/standIn.mjs';

// What is owed to suppliers and the payments of it: the payables as read on
// the day of the request, one payment applied to one payable once per key,
// its share of the purchase's withholdings, and the period's list.

const standIn = standInResetForEachTest('direccion', 'caja', 'soporte');
const [owner, caja, soporte] = standIn.users;
const held = heldOf(standIn);
beforeEach(() => openCentro(owner));

const payables = async () => (await call(owner, 'GET', '/v1/supplier-payables')).body;
const pay = (body, user = owner) => call(user, 'POST', '/v1/supplier-payments', body);
const payments = async (query = '') => (await call(owner, 'GET', `/v1/supplier-payments${query}`)).body;

const paymentOf = (payable, valueCop, change = {}) => ({
  supplierId: payable.supplierId,
  valueCop,
  applications: [{ payableId: payable.id, amountCop: valueCop }],
  paymentMethodId: 'pm-efectivo',
  paidAt: today,
  idempotencyKey: randomUUID(),
  ...change,
});

// 10 units at 10,000 with 19 % VAT (gross 119,000) less 2,500 + 690 + 1,000 withheld: a payable of 114,810.
const withWithholdings = () =>
  creditPurchase(owner, {
    lines: [line('product-cafe', 10, 10000)],
    withholdings: [retefuente(100000), { baseCop: 100000, concept: 'reteica', customName: 'ReteICA', percentage: 0.69 }, { baseCop: 100000, concept: 'other', customName: 'Estampilla', percentage: 1 }],
  });

describe('GET /v1/supplier-payables', () => {
  it('works out each status on the request day and sums only what still has a balance', async () => {
    const dueToday = await creditPurchase(owner, { invoiceDate: daysAgo(30), supplierId: 'supplier-lacteos' });
    const settled = await creditPurchase(owner, { supplierId: 'supplier-electricos' });
    await pay(paymentOf(await payableOf(owner, settled.number), settled.netPayableCop));
    const answer = await payables();
    assert.deepEqual(
      answer.payables.map(({ purchaseNumber, balanceCop, paidCop, status, daysOverdue }) => [purchaseNumber, balanceCop, paidCop, status, daysOverdue]),
      [
        ['COMP-0001', 75430, 40000, 'overdue', 10],
        ['COMP-0003', 74840, 0, 'open', 0],
        [dueToday.number, 35700, 0, 'open', 0],
        [settled.number, 0, 35700, 'paid', 0],
      ],
    );
    assert.deepEqual(answer.summary, { openInvoiceCount: 3, overdueCop: 75430, overdueInvoiceCount: 1, supplierCount: 2, totalBalanceCop: 185970 });
  });

  it('is refused to operators', async () => {
    assert.deepEqual(errorOf(await call(caja, 'GET', '/v1/supplier-payables')), { status: 403, message: 'Solo Dirección puede usar compras.' });
  });
});

describe('POST /v1/supplier-payments', () => {
  it('pays part of a payable, numbers the voucher after the seeded one and reports the withholdings by concept', async () => {
    const purchase = await withWithholdings();
    const payable = await payableOf(owner, purchase.number);
    assert.equal(payable.originalCop, 114810);
    const answer = await pay(paymentOf(payable, 57405, { paymentMethodId: 'pm-transferencia', reference: ' TRF-88 ', notes: '' }));
    assert.equal(answer.status, 200, JSON.stringify(answer.body));
    const { payment } = answer.body;
    assert.deepEqual(
      [payment.number, payment.supplierName, payment.supplierIdentificationNumber, payment.paymentMethodName, payment.valueCop, payment.reference, 'notes' in payment],
      ['CE-0002', 'Tostadores del Valle S.A.S.', '900777222', 'Transferencia', 57405, 'TRF-88', false],
    );
    assert.deepEqual(payment.applications, [
      { payableId: payable.id, purchaseId: purchase.id, supplierInvoiceNumber: purchase.supplierInvoiceNumber, purchaseNumber: purchase.number, amountCop: 57405, grossValueCop: 59500, retefuenteCop: 1250, reteivaCop: 0, reteicaCop: 345, otherWithholdingCop: 500 },
    ]);
    assert.deepEqual(await payableOf(owner, purchase.number), { ...payable, paidCop: 57405, balanceCop: 57405 });
  });

  it('rounds each share half up on the payable original', async () => {
    const payable = await payableOf(owner, (await withWithholdings()).number);
    const [application] = (await pay(paymentOf(payable, 10000))).body.payment.applications;
    // 2,500 × 10,000 / 114,810 = 217.7; 690 × … = 60.1; 1,000 × … = 87.1.
    assert.deepEqual([application.retefuenteCop, application.reteicaCop, application.otherWithholdingCop, application.grossValueCop], [218, 60, 87, 10365]);
  });

  it('records a repeated key once and refuses the same key with other content', async () => {
    const payable = await payableOf(owner, 'COMP-0003');
    const body = paymentOf(payable, 1000);
    const first = await pay(body);
    const again = await pay(body);
    assert.deepEqual([again.status, again.body], [200, first.body]);
    assert.deepEqual(errorOf(await pay({ ...body, valueCop: 2000, applications: [{ payableId: payable.id, amountCop: 2000 }] })), { status: 409, message: 'La solicitud ya se registró con otro contenido.' });
    assert.equal((await held()).supplierPayments.length, 2);
    assert.equal((await payableOf(owner, 'COMP-0003')).balanceCop, 73840);
  });

  it('refuses each fault with its sentence and changes nothing', async () => {
    const payable = await payableOf(owner, 'COMP-0003');
    const other = await payableOf(owner, 'COMP-0001');
    const cases = [
      [{ idempotencyKey: '' }, 400, 'El pago necesita su clave de idempotencia.'],
      [{ supplierId: 'supplier-nadie' }, 400, 'El proveedor del pago no existe.'],
      [{ applications: [] }, 400, 'El pago debe aplicarse a exactamente una factura.'],
      [{ applications: [{ payableId: payable.id, amountCop: 500 }, { payableId: payable.id, amountCop: 500 }] }, 400, 'El pago debe aplicarse a exactamente una factura.'],
      [{ applications: [{ payableId: other.id, amountCop: 1000 }] }, 400, 'La cuenta por pagar no existe para este proveedor.'],
      [{ valueCop: 0, applications: [{ payableId: payable.id, amountCop: 0 }] }, 400, 'El valor del pago debe ser un número entero de pesos mayor que cero.'],
      [{ valueCop: 1500.5, applications: [{ payableId: payable.id, amountCop: 1500.5 }] }, 400, 'El valor del pago debe ser un número entero de pesos mayor que cero.'],
      [{ applications: [{ payableId: payable.id, amountCop: 999 }] }, 400, 'El valor aplicado a la factura debe ser igual al valor del pago.'],
      [{ valueCop: 74841, applications: [{ payableId: payable.id, amountCop: 74841 }] }, 409, 'El valor supera el saldo pendiente de la factura LP-2231.'],
      [{ paymentMethodId: 'pm-tarjeta' }, 400, 'El medio de pago no existe.'],
      [{ paidAt: '2026-02-30' }, 400, 'La fecha de pago debe ser una fecha AAAA-MM-DD.'],
      [{ paidAt: daysAgo(-1) }, 400, 'La fecha de pago no puede ser posterior a hoy.'],
      [{ reference: 12 }, 400, 'La referencia del pago debe ser texto.'],
    ];
    for (const [change, status, message] of cases) {
      assert.deepEqual(errorOf(await pay(paymentOf(payable, 1000, change))), { status, message }, JSON.stringify(change));
    }
    assert.equal((await held()).supplierPayments.length, 1);
    assert.equal((await payableOf(owner, 'COMP-0003')).balanceCop, 74840);
  });

  it('pays the whole balance, and nothing more afterwards', async () => {
    const payable = await payableOf(owner, 'COMP-0003');
    assert.equal((await pay(paymentOf(payable, 74840))).status, 200);
    assert.deepEqual(errorOf(await pay(paymentOf(payable, 1))), { status: 409, message: 'El valor supera el saldo pendiente de la factura LP-2231.' });
  });

  it('is refused to operators and taken from platform administrators', async () => {
    const payable = await payableOf(owner, 'COMP-0003');
    assert.equal(errorOf(await pay(paymentOf(payable, 1000), caja)).status, 403);
    assert.equal((await pay(paymentOf(payable, 1000), soporte)).status, 200);
  });
});

describe('GET /v1/supplier-payments', () => {
  it('lists newest first with the filters on the payment date, supplier and method, and sums what it lists', async () => {
    const purchase = await withWithholdings();
    const payable = await payableOf(owner, purchase.number);
    await pay(paymentOf(payable, 10000, { paidAt: daysAgo(2) }));
    await pay(paymentOf(payable, 57405));
    const numbers = async (query) => (await payments(query)).payments.map((payment) => payment.number);
    assert.deepEqual(await numbers(''), ['CE-0003', 'CE-0002', 'CE-0001']);
    assert.deepEqual((await payments('')).summary, { paymentCount: 3, totalPaidCop: 107405, totalWithheldCop: 365 + 2095 });
    const cases = [
      [`?from=${daysAgo(2)}`, ['CE-0003', 'CE-0002']],
      [`?to=${daysAgo(2)}`, ['CE-0002', 'CE-0001']],
      [`?from=${daysAgo(8)}&to=${daysAgo(8)}`, ['CE-0001']],
      ['?supplierId=supplier-tostadores', ['CE-0003', 'CE-0002']],
      ['?paymentMethodId=pm-transferencia', ['CE-0001']],
      ['?paymentMethodId=pm-efectivo&supplierId=supplier-electricos', []],
    ];
    for (const [query, expected] of cases) assert.deepEqual(await numbers(query), expected, query);
    assert.deepEqual((await payments('?paymentMethodId=pm-transferencia')).summary, { paymentCount: 1, totalPaidCop: 40000, totalWithheldCop: 0 });
  });

  it('holds the seeded payment of the overdue invoice', async () => {
    const [seeded] = (await payments()).payments;
    assert.deepEqual(
      [seeded.number, seeded.paidAt, seeded.supplierName, seeded.paymentMethodName, seeded.valueCop, seeded.reference, seeded.applications.map((entry) => [entry.purchaseNumber, entry.amountCop])],
      ['CE-0001', daysAgo(8), 'Eléctricos Andes', 'Transferencia', 40000, 'TRF-20418', [['COMP-0001', 40000]]],
    );
  });

  it('refuses a date filter that is not a date', async () => {
    assert.deepEqual(errorOf(await call(owner, 'GET', '/v1/supplier-payments?from=ayer')), { status: 400, message: 'El filtro from debe ser una fecha AAAA-MM-DD.' });
  });
});
