import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, fixture, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// Voids of portfolio payments: who may void, the shifts and refund methods
// offered, what a void gives back and books in the shift journal, and the
// codes of its refusals.

const standIn = standInResetForEachTest('caja', 'direccion', 'otra');
const [caja, owner, otra] = standIn.users;

const rpc = (user, name, args) => user.rest('POST', `rpc/${name}`, args);
const codeOf = (answer) => [answer.status, answer.body?.message];
const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const resetWith = (body) => fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });
const withVoidSwitch = () => resetWith({ operatorModules: { [demoTenant.id]: { portfolioPaymentVoids: true } } });

const openCentro = async (user) =>
  (await user.api('POST', '/v1/cash-register/open', demoTenant.id, { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana Gómez' })).body.session;

// Lucía pays 100,000 in cash into Sede Centro: R-000101 is settled and R-000102 keeps 20,000.
async function cashPayment(paymentMethodId = 'pm-efectivo', user = caja) {
  const body = { requestId: randomUUID(), amountCop: 100000, branchId: 'branch-centro', customerId: 'customer-lucia', paymentMethodId };
  return (await user.api('POST', '/v1/portfolio/payments', demoTenant.id, body)).body.payment;
}

const voidArgs = (payment, sessionId, extra = {}) => ({
  p_tenant_id: demoTenant.id,
  p_payment_id: payment.id,
  p_request_id: randomUUID(),
  p_expected_amount: payment.amountCop,
  p_reason: 'Se registró dos veces',
  p_mode: 'recording_error',
  p_cash_session_id: sessionId,
  p_refund_payment_method_id: null,
  p_reference: '',
  ...extra,
});

describe('can_void_portfolio_payment_v1', () => {
  it('lets owners void, and operators only while the tenant\'s switch is on', async () => {
    const can = (user) => rpc(user, 'can_void_portfolio_payment_v1', { p_tenant_id: demoTenant.id });
    assert.deepEqual([(await can(owner)).body, (await can(caja)).body], [true, false]);
    assert.equal((await can(otra)).status, 403);
    await withVoidSwitch();
    assert.equal((await can(await signIn(standIn.origin, 'caja'))).body, true);
  });
});

describe('portfolio_payment_void_context_v1', () => {
  it('offers today\'s open shifts of the payment\'s branch that the user may use, and the refund methods', async () => {
    await withVoidSwitch();
    const cashier = await signIn(standIn.origin, 'caja');
    const direction = await signIn(standIn.origin, 'direccion');
    const payment = await cashPayment('pm-efectivo', cashier);
    const context = async (user) => (await rpc(user, 'portfolio_payment_void_context_v1', { p_tenant_id: demoTenant.id, p_payment_id: payment.id })).body;
    assert.deepEqual(await context(direction), {
      voided: false,
      sessions: [],
      paymentMethods: [{ id: 'pm-efectivo', name: 'Efectivo' }, { id: 'pm-transferencia', name: 'Transferencia' }, { id: 'pm-tarjeta', name: 'Tarjeta' }],
    });
    const session = await openCentro(direction);
    assert.deepEqual((await context(direction)).sessions, [{ id: session.id, name: 'Sede Centro · Turno 1 · Ana Gómez' }]);
    // The operator did not open that shift.
    assert.deepEqual((await context(cashier)).sessions, []);
  });

  it('refuses users without the permission and payments of other tenants', async () => {
    const payment = await cashPayment();
    const ask = (user, paymentId) => rpc(user, 'portfolio_payment_void_context_v1', { p_tenant_id: demoTenant.id, p_payment_id: paymentId });
    assert.deepEqual(codeOf(await ask(caja, payment.id)), [400, 'PORTFOLIO_VOID_FORBIDDEN']);
    const session = await openCentro(caja);
    assert.deepEqual(codeOf(await rpc(caja, 'void_portfolio_payment_v1', voidArgs(payment, session.id))), [400, 'PORTFOLIO_VOID_FORBIDDEN']);
    assert.deepEqual(codeOf(await ask(owner, 'legacy-payment-rosa-1')), [400, 'PORTFOLIO_VOID_NOT_FOUND']);
  });
});

describe('void_portfolio_payment_v1', () => {
  it('gives the debt back, books the cash out of today\'s shift and keeps the payment in its collections', async () => {
    const session = await openCentro(caja);
    const payment = await cashPayment();
    const args = voidArgs(payment, session.id, { p_reason: '  Se registró dos veces  ' });
    const answer = await rpc(owner, 'void_portfolio_payment_v1', args);
    assert.equal(answer.status, 200);
    assert.deepEqual({ ...answer.body, created_at: typeof answer.body.created_at }, {
      id: args.p_request_id,
      payment_id: payment.id,
      created_at: 'string',
      created_by: 'Daniela Cárdenas',
      reason: 'Se registró dos veces',
    });

    const after = await held();
    const balances = Object.fromEntries(after.receivables.map((entry) => [entry.saleNumber, entry.balanceCop]));
    assert.deepEqual([balances['R-000101'], balances['R-000102']], [80000, 40000]);
    assert.equal(after.customers.find((entry) => entry.id === 'customer-lucia').outstandingBalanceCop, 120000);
    const voided = after.payments.find((entry) => entry.id === payment.id);
    assert.deepEqual([voided.status, voided.voidReason, voided.voidedByName, voided.voidedAt], ['voided', 'Se registró dos veces', 'Daniela Cárdenas', answer.body.created_at]);
    const entries = after.cashJournal.filter((row) => row.session_id === session.id);
    assert.deepEqual(entries.map((row) => [row.kind, row.amount_cop, row.concept, row.is_portfolio_void]), [['cash_expense', 100000, `Anulación de abono ${payment.receiptNumber}`, true]]);
    assert.equal(after.cash['branch-centro'].collections.cashCop, 100000);

    const view = (await caja.api('GET', '/v1/portfolio', demoTenant.id)).body;
    assert.deepEqual([view.summary.totalBalanceCop, view.summary.paymentCount, view.summary.totalCollectedCop], [180000, 1, 25000]);

    // A retry answers the same record and books nothing more; the id cannot carry other content.
    assert.deepEqual((await rpc(owner, 'void_portfolio_payment_v1', args)).body, answer.body);
    assert.deepEqual(codeOf(await rpc(owner, 'void_portfolio_payment_v1', { ...args, p_reason: 'Otro motivo distinto' })), [400, 'PORTFOLIO_VOID_RETRY_CONFLICT']);
    assert.deepEqual(codeOf(await rpc(owner, 'void_portfolio_payment_v1', voidArgs(payment, session.id))), [400, 'PORTFOLIO_VOID_ALREADY_VOIDED']);
    assert.equal((await held()).cashJournal.filter((row) => row.session_id === session.id).length, 1);
  });

  it('books cash out only when cash is involved', async () => {
    const cases = [
      // [method paid with, mode, refund method, journal entry]
      ['pm-efectivo', 'refund', 'pm-transferencia', ['note', 0]],
      ['pm-transferencia', 'refund', 'pm-efectivo', ['cash_expense', 100000]],
      ['pm-transferencia', 'recording_error', null, ['note', 0]],
      ['pm-efectivo', 'refund', 'pm-efectivo', ['cash_expense', 100000]],
    ];
    const session = await openCentro(owner);
    for (const [method, mode, refund, entry] of cases) {
      const payment = await cashPayment(method);
      const answer = await rpc(owner, 'void_portfolio_payment_v1', voidArgs(payment, session.id, { p_mode: mode, p_refund_payment_method_id: refund, p_reference: 'T-1' }));
      assert.equal(answer.status, 200, `${method} ${mode}`);
      const row = (await held()).cashJournal.at(-1);
      assert.deepEqual([row.kind, row.amount_cop], entry, `${method} ${mode} ${refund}`);
    }
  });

  it('voids the seeded earlier payment, making its settled invoice owed again', async () => {
    const session = await openCentro(owner);
    const payment = (await held()).payments.find((entry) => entry.id === 'payment-andres-1');
    assert.equal((await rpc(owner, 'void_portfolio_payment_v1', voidArgs(payment, session.id))).status, 200);
    const r90 = (await held()).receivables.find((entry) => entry.saleNumber === 'R-000090');
    assert.deepEqual([r90.balanceCop, r90.paidCop], [25000, 0]);
  });

  it('refuses a payment whose invoices no longer hold what it paid', async () => {
    const seed = structuredClone(fixture);
    // The earlier payment claims more than its invoice records as paid.
    seed.tenants[0].portfolio.payments[0].allocations[0].amountCop = 30000;
    await resetWith(seed);
    const direction = await signIn(standIn.origin, 'direccion');
    const session = await openCentro(direction);
    const payment = (await held()).payments[0];
    assert.deepEqual(codeOf(await rpc(direction, 'void_portfolio_payment_v1', voidArgs(payment, session.id))), [400, 'PORTFOLIO_VOID_RECONCILIATION_REQUIRED']);
    assert.deepEqual([(await held()).payments[0].status, (await held()).cashJournal.length], ['recorded', 0]);
  });

  it('refuses with the code of each fault and changes nothing', async () => {
    await withVoidSwitch();
    const cashier = await signIn(standIn.origin, 'caja');
    const direction = await signIn(standIn.origin, 'direccion');
    const session = await openCentro(direction);
    const payment = await cashPayment('pm-efectivo', cashier);
    const before = await held();
    const cases = [
      [cashier, {}, 'PORTFOLIO_VOID_SESSION_FORBIDDEN'],
      [direction, { p_payment_id: 'payment-unknown' }, 'PORTFOLIO_VOID_NOT_FOUND'],
      [direction, { p_expected_amount: 99999 }, 'PORTFOLIO_VOID_STALE'],
      // Sede Chapinero's shift was opened yesterday.
      [direction, { p_cash_session_id: 'session-chapinero-1' }, 'PORTFOLIO_VOID_CURRENT_SESSION_REQUIRED'],
      [direction, { p_cash_session_id: 'session-unknown' }, 'PORTFOLIO_VOID_CURRENT_SESSION_REQUIRED'],
      [direction, { p_mode: 'refund', p_refund_payment_method_id: 'pm-credito' }, 'PORTFOLIO_VOID_INVALID_REFUND_METHOD'],
      [direction, { p_mode: 'refund', p_refund_payment_method_id: 'pm-anticipo' }, 'PORTFOLIO_VOID_INVALID_REFUND_METHOD'],
      [direction, { p_reason: '  corto  ' }, 'PORTFOLIO_VOID_INVALID'],
      [direction, { p_reason: 'x'.repeat(501) }, 'PORTFOLIO_VOID_INVALID'],
      [direction, { p_reference: 'x'.repeat(161) }, 'PORTFOLIO_VOID_INVALID'],
      [direction, { p_mode: 'delete' }, 'PORTFOLIO_VOID_INVALID'],
      [direction, { p_mode: 'refund', p_refund_payment_method_id: null }, 'PORTFOLIO_VOID_INVALID'],
      [direction, { p_refund_payment_method_id: 'pm-efectivo' }, 'PORTFOLIO_VOID_INVALID'],
      [direction, { p_request_id: '' }, 'PORTFOLIO_VOID_INVALID'],
    ];
    for (const [user, change, code] of cases) {
      assert.deepEqual(codeOf(await rpc(user, 'void_portfolio_payment_v1', voidArgs(payment, session.id, change))), [400, code], JSON.stringify(change));
    }
    const after = await held();
    assert.deepEqual([after.receivables, after.payments, after.cashJournal, after.customers], [before.receivables, before.payments, before.cashJournal, before.customers]);
  });
});
