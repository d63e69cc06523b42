import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { timingOf } from '../src/api/portfolio/portfolioDebts.mjs';
import { demoTenant, otherTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// The portfolio as GET /v1/portfolio computes it from what the tenant holds,
// and the payment over all of a customer's invoices, online and pushed from a
// device's outbox.

const standIn = standInResetForEachTest('caja', 'otra');
const [caja, otra] = standIn.users;

const portfolio = async (user = caja, tenantId = demoTenant.id) => (await user.api('GET', '/v1/portfolio', tenantId)).body;
const errorOf = (answer) => [answer.status, answer.body?.error?.message];
const paymentBody = (extra = {}) => ({
  requestId: randomUUID(),
  amountCop: 100000,
  branchId: 'branch-chapinero',
  customerId: 'customer-lucia',
  paymentMethodId: 'pm-efectivo',
  ...extra,
});
const pay = (extra) => caja.api('POST', '/v1/portfolio/payments', demoTenant.id, paymentBody(extra));
const balances = (view) => Object.fromEntries(view.receivables.map((entry) => [entry.saleNumber, entry.balanceCop]));
const status = async (branchId) => (await caja.api('GET', `/v1/cash-register/status?branchId=${branchId}`, demoTenant.id)).body;

describe('timing of an allocation', () => {
  it('compares the Bogota date of receipt with the due date', () => {
    const cases = [
      ['2026-03-09T15:00:00.000Z', '2026-03-09', 'on_time'],
      // 23:00 of the 9th in Bogota is still the due date.
      ['2026-03-10T04:00:00.000Z', '2026-03-09', 'on_time'],
      ['2026-03-10T05:00:00.000Z', '2026-03-09', 'late'],
      ['2026-03-08T15:00:00.000Z', '2026-03-09', 'early'],
      ['2026-03-08T15:00:00.000Z', '', undefined],
      ['2026-03-08T15:00:00.000Z', '2026-02-30', undefined],
    ];
    for (const [receivedAt, dueAt, timing] of cases) assert.equal(timingOf(receivedAt, dueAt), timing, `${receivedAt} ${dueAt}`);
  });
});

describe('GET /v1/portfolio', () => {
  it('computes the seeded figures, behaviours and history of the demo tenant', async () => {
    const view = await portfolio();
    assert.deepEqual(view.summary, {
      totalBalanceCop: 180000,
      customerCount: 2,
      dueSoonCop: 40000,
      overdueCop: 80000,
      overdueCustomerCount: 1,
      totalCollectedCop: 25000,
      paymentCount: 1,
      onTimePaymentPercent: 100,
    });
    assert.deepEqual(view.creditSettings, { enabled: true, paymentMethodId: 'pm-credito' });
    assert.deepEqual(view.customerPaymentBehaviors, [
      { customerId: 'customer-andres', paymentCount: 1, totalPaidCop: 25000, earlyCount: 1, onTimeCount: 0, lateCount: 0, averageDaysFromDueDate: -2, status: 'early' },
    ]);
    const [earlier] = view.payments;
    assert.deepEqual(
      [earlier.receiptNumber, earlier.customerName, earlier.branchName, earlier.paymentMethodName, earlier.receivedAt.slice(0, 10), earlier.status],
      ['RC-000001', 'Andrés Mejía', 'Sede Centro', 'Transferencia', bogotaDateDaysBefore(new Date(), 22), 'recorded'],
    );
    assert.deepEqual(earlier.allocations, [{ receivableId: 'receivable-r-000090', saleId: 'sale-r-000090', saleNumber: 'R-000090', amountCop: 25000, timing: 'early' }]);
  });

  it('names sales that can be read for every seeded receivable, of the amount owed', async () => {
    for (const receivable of (await portfolio()).receivables) {
      const { sale } = (await caja.api('GET', `/v1/sales/${receivable.saleId}`, demoTenant.id)).body;
      assert.deepEqual([sale.number, sale.customerId, sale.creditPrincipalCop], [receivable.saleNumber, receivable.customerId, receivable.totalDueCop], receivable.saleNumber);
    }
  });

  it('answers a tenant without own credit, whose imported payment carries no allocation of its own', async () => {
    const view = await portfolio(otra, otherTenant.id);
    assert.deepEqual(view.creditSettings, { enabled: false, paymentMethodId: '' });
    assert.deepEqual(view.receivables, []);
    assert.deepEqual(view.payments.map((payment) => [payment.id, payment.receiptNumber, payment.customerName, payment.allocations]), [
      ['legacy-payment-rosa-1', 'RC-000001', 'Almacén La Rosa', []],
    ]);
    assert.equal('onTimePaymentPercent' in view.summary, false);
    assert.equal(view.customerPaymentBehaviors[0].status, 'none');
  });
});

describe('POST /v1/portfolio/payments', () => {
  it('spreads the payment over the customer\'s invoices oldest first, numbers its receipt and counts it in the open shift', async () => {
    const answer = await pay({ note: '  Pago en efectivo  ' });
    assert.equal(answer.status, 200);
    const { payment } = answer.body;
    assert.deepEqual(
      [payment.receiptNumber, payment.customerName, payment.branchName, payment.paymentMethodName, payment.amountCop, payment.remainingBalanceAfterCop, payment.note],
      ['RC-000002', 'Lucía Restrepo', 'Sede Chapinero', 'Efectivo', 100000, 20000, 'Pago en efectivo'],
    );
    // The first is overdue, the second not yet due.
    assert.deepEqual(payment.allocations.map((entry) => [entry.saleNumber, entry.amountCop, entry.timing]), [['R-000101', 80000, 'late'], ['R-000102', 20000, 'early']]);
    assert.deepEqual(balances(answer.body.portfolio), { 'R-000090': 0, 'R-000101': 0, 'R-000102': 20000, 'R-000103': 60000 });

    const view = await portfolio();
    assert.deepEqual(view.payments.map((entry) => entry.receiptNumber), ['RC-000002', 'RC-000001']);
    assert.deepEqual([view.summary.totalBalanceCop, view.summary.overdueCop, view.summary.totalCollectedCop, view.summary.paymentCount], [80000, 0, 125000, 2]);
    const lucia = view.customerPaymentBehaviors.find((entry) => entry.customerId === 'customer-lucia');
    // One late and one early allocation: a tie reads as the one that needs attention.
    assert.deepEqual([lucia.earlyCount, lucia.lateCount, lucia.status], [1, 1, 'late']);
    assert.equal(view.summary.onTimePaymentPercent, 67);

    assert.deepEqual((await status('branch-chapinero')).collections, { count: 1, cashCop: 100000, nonCashCop: 0, totalCop: 100000 });
    const tenant = await (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
    assert.equal(tenant.customers.find((entry) => entry.id === 'customer-lucia').outstandingBalanceCop, 20000);
    assert.equal((await pay({ amountCop: 5000, paymentMethodId: 'pm-tarjeta' })).body.payment.receiptNumber, 'RC-000003');
  });

  it('keeps a payment made while the branch is closed for its next opening', async () => {
    await pay({ branchId: 'branch-centro', amountCop: 30000, paymentMethodId: 'pm-transferencia' });
    assert.equal((await status('branch-centro')).state, 'unopened');
    await caja.api('POST', '/v1/cash-register/open', demoTenant.id, { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana Gómez' });
    assert.deepEqual((await status('branch-centro')).collections, { count: 1, cashCop: 0, nonCashCop: 30000, totalCop: 30000 });
  });

  it('refuses a faulty payment and changes nothing', async () => {
    const before = await portfolio();
    const cases = [
      [{ amountCop: 120001 }, 409, 'El abono supera el saldo pendiente del cliente.'],
      [{ amountCop: 0 }, 400, 'El valor del abono debe ser positivo.'],
      [{ amountCop: 1.5 }, 400, 'El valor del abono debe ser positivo.'],
      [{ amountCop: '1000' }, 400, 'El valor del abono debe ser positivo.'],
      [{ paymentMethodId: 'pm-credito' }, 422, 'Elige un medio de pago activo distinto de Crédito propio, Anticipo y Nota crédito.'],
      [{ paymentMethodId: 'pm-anticipo' }, 422, 'Elige un medio de pago activo distinto de Crédito propio, Anticipo y Nota crédito.'],
      [{ paymentMethodId: 'pm-nota-credito' }, 422, 'Elige un medio de pago activo distinto de Crédito propio, Anticipo y Nota crédito.'],
      [{ paymentMethodId: 'pm-otro' }, 422, 'Elige un medio de pago activo distinto de Crédito propio, Anticipo y Nota crédito.'],
      [{ branchId: 'branch-otra' }, 422, 'Elige una sede del negocio.'],
      [{ customerId: 'customer-otro' }, 404, 'Cliente no encontrado.'],
      // Marta owes nothing.
      [{ customerId: 'customer-marta', amountCop: 1 }, 409, 'El abono supera el saldo pendiente del cliente.'],
    ];
    for (const [change, code, message] of cases) assert.deepEqual(errorOf(await pay(change)), [code, message], JSON.stringify(change));
    assert.deepEqual(await portfolio(), before);
    assert.deepEqual((await status('branch-chapinero')).collections.count, 0);
  });

  it('records one payment per request id, whether sent again online or pushed from a device', async () => {
    const body = paymentBody({ amountCop: 10000 });
    const first = await caja.api('POST', '/v1/portfolio/payments', demoTenant.id, body);
    const again = await caja.api('POST', '/v1/portfolio/payments', demoTenant.id, body);
    assert.deepEqual(again.body.payment, first.body.payment);
    const pushed = await caja.api('POST', '/v1/offline/push', demoTenant.id, {
      operations: [{ id: randomUUID(), kind: 'portfolio.payment', aggregateKey: 'customer:customer-lucia:portfolio', payload: body, payloadHash: 'h1' }],
    });
    assert.equal(pushed.body.results[0].status, 'applied');
    assert.deepEqual(pushed.body.results[0].serverResult.payment, first.body.payment);
    assert.deepEqual(errorOf(await caja.api('POST', '/v1/portfolio/payments', demoTenant.id, { ...body, amountCop: 20000 })), [409, 'La solicitud ya se registró con otro contenido.']);
    const view = await portfolio();
    assert.deepEqual([view.payments.length, balances(view)['R-000101']], [2, 70000]);
  });

  it('records a payment queued offline as received when it was queued', async () => {
    const payload = paymentBody({ amountCop: 90000 });
    // Queued 11 days before R-000101 fell due 10 days ago: it was paid early.
    const occurredAt = `${bogotaDateDaysBefore(new Date(), 11)}T16:00:00.000Z`;
    const pushed = await caja.api('POST', '/v1/offline/push', demoTenant.id, {
      operations: [{ id: randomUUID(), kind: 'portfolio.payment', aggregateKey: 'customer:customer-lucia:portfolio', payload, payloadHash: 'h2', occurredAt }],
    });
    const { payment } = pushed.body.results[0].serverResult;
    assert.equal(payment.receivedAt, occurredAt);
    assert.deepEqual(payment.allocations.map((entry) => [entry.saleNumber, entry.amountCop, entry.timing]), [['R-000101', 80000, 'early'], ['R-000102', 10000, 'early']]);
    assert.equal((await status('branch-chapinero')).collections.cashCop, 90000);
  });
});
