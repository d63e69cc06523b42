import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant, fixture, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// Customers' advances through the hosted procedures: money received or given
// back once per request id, cash only through the branch's open shift and into
// its journal, every refusal changing nothing, and the ledger that explains
// each receipt.

const standIn = standInResetForEachTest('caja', 'direccion', 'otra');
const [caja, owner, otra] = standIn.users;

const today = () => bogotaDate(new Date());
const advance = (extra = {}) => ({
  p_tenant_id: demoTenant.id,
  p_amount_cop: 50000,
  p_branch_id: 'branch-centro',
  p_customer_id: 'customer-lucia',
  p_effective_on: today(),
  p_payment_method_id: 'pm-efectivo',
  p_reference: '',
  p_request_id: randomUUID(),
  ...extra,
});
const refund = (extra = {}) => {
  const { p_effective_on: _date, ...args } = advance({ p_amount_cop: 10000, ...extra });
  return args;
};
const record = (args, user = caja) => user.rest('POST', 'rpc/record_customer_advance_v1', args);
const giveBack = (args, user = owner) => user.rest('POST', 'rpc/refund_customer_advance_v1', args);
const refusal = (answer) => [answer.status, answer.body?.message];
const held = async () => (await fetch(`${standIn.origin}/__standin/tenants?id=${demoTenant.id}`)).json();
const ledger = async (query = '', user = caja) =>
  (await user.rest('GET', `customer_advance_ledger?select=*&tenant_id=eq.${demoTenant.id}&order=created_at.asc,id.asc${query}`)).body;
const balance = async () =>
  (await caja.rest('GET', `customer_advance_accounts?select=*&tenant_id=eq.${demoTenant.id}&customer_id=eq.customer-lucia&limit=1`)).body[0].balance_cop;
const openCentro = async () =>
  (await caja.api('POST', '/v1/cash-register/open', demoTenant.id, { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana Gómez' })).body.session.id;
const closeCentro = (sessionId, counts) =>
  caja.api('POST', '/v1/cash-register/close', demoTenant.id, { sessionId, counts, otherIncome: [], cashExpenses: [], safeguardedCashCop: 0, baseForNextDayCop: 200000, bankDepositEnabled: false, justification: '' });

describe('record_customer_advance_v1', () => {
  it('puts cash received into the open shift as a journal income the journal cannot void, and the closing expects it', async () => {
    const sessionId = await openCentro();
    const answer = await record(advance());
    assert.equal(answer.status, 200, JSON.stringify(answer.body));
    assert.deepEqual(
      [answer.body.number, answer.body.kind, answer.body.amount_cop, answer.body.cash_session_id, answer.body.branch_id, answer.body.payment_method_name],
      ['AN-4', 'received', 50000, sessionId, 'branch-centro', 'Efectivo'],
    );
    const { cashJournal, advances } = await held();
    assert.deepEqual(
      cashJournal.map((row) => [row.session_id, row.kind, row.amount_cop, row.advance_event_id, row.concept]),
      [[sessionId, 'other_income', 50000, answer.body.id, 'Anticipo AN-4 · Lucía Restrepo']],
    );
    assert.equal(advances.events.at(-1).request_id, answer.body.request_id);
    const voided = await caja.rest('POST', 'rpc/void_cash_turn_note', { p_tenant_id: demoTenant.id, p_session_id: sessionId, p_id: cashJournal[0].id });
    assert.deepEqual(refusal(voided), [400, 'ADVANCE_JOURNAL_PROTECTED']);
    assert.equal(await balance(), 80000);
    const closed = (await closeCentro(sessionId, { '100000': 2, '50000': 1 })).body.session;
    assert.deepEqual([closed.expectedCashCop, closed.closingDifferenceCop], [250000, 0]);
  });

  it('takes other means without a shift, with their reference, and numbers every receipt of the tenant in one series', async () => {
    const transfer = (await record(advance({ p_payment_method_id: 'pm-transferencia', p_reference: 'TRF-1', p_effective_on: bogotaDateDaysBefore(new Date(), 2) }))).body;
    assert.deepEqual([transfer.number, transfer.cash_session_id, transfer.reference, transfer.effective_on], ['AN-4', null, 'TRF-1', bogotaDateDaysBefore(new Date(), 2)]);
    const back = (await giveBack(refund({ p_payment_method_id: 'pm-tarjeta', p_reference: 'Reverso 77' }))).body;
    assert.deepEqual([back.number, back.kind, back.effective_on, back.cash_session_id], ['AN-5', 'refunded', today(), null]);
    assert.equal(await balance(), 70000);
    assert.deepEqual((await held()).cashJournal, []);
  });

  it('refuses with the code of each fault and changes nothing', async () => {
    const before = await ledger();
    const cases = [
      [record(advance()), 'ADVANCE_OPEN_CASH_REQUIRED'],
      [giveBack(refund()), 'ADVANCE_OPEN_CASH_REQUIRED'],
      [record(advance({ p_customer_id: 'customer-final', p_payment_method_id: 'pm-transferencia', p_reference: 'x' })), 'ADVANCE_IDENTIFIED_CUSTOMER_REQUIRED'],
      [record(advance({ p_customer_id: 'customer-nadie' })), 'ADVANCE_CUSTOMER_NOT_FOUND'],
      [record(advance({ p_payment_method_id: 'pm-credito' })), 'ADVANCE_REAL_PAYMENT_METHOD_REQUIRED'],
      [record(advance({ p_payment_method_id: 'pm-anticipo' })), 'ADVANCE_REAL_PAYMENT_METHOD_REQUIRED'],
      [giveBack(refund({ p_payment_method_id: 'pm-nota-credito' })), 'ADVANCE_REAL_PAYMENT_METHOD_REQUIRED'],
      [record(advance({ p_payment_method_id: 'pm-transferencia', p_reference: '   ' })), 'ADVANCE_REFERENCE_REQUIRED'],
      [record(advance({ p_payment_method_id: 'pm-transferencia', p_reference: 'R'.repeat(121) })), 'ADVANCE_INVALID_REFERENCE'],
      [giveBack(refund({ p_payment_method_id: 'pm-transferencia', p_reference: 'TRF-9' }), caja), 'ADVANCE_REFUND_OWNER_REQUIRED'],
      [giveBack(refund({ p_payment_method_id: 'pm-transferencia', p_reference: 'TRF-9', p_amount_cop: 30001 })), 'ADVANCE_BALANCE_EXCEEDED'],
      [record(advance({ p_amount_cop: 0 })), 'ADVANCE_INVALID_AMOUNT'],
      [record(advance({ p_amount_cop: 1000.5 })), 'ADVANCE_INVALID_AMOUNT'],
      [record(advance({ p_branch_id: 'branch-nada' })), 'ADVANCE_INVALID_BRANCH'],
      [record(advance({ p_payment_method_id: 'pm-transferencia', p_reference: 'x', p_effective_on: bogotaDateDaysBefore(new Date(), -1) })), 'ADVANCE_INVALID_DATE'],
      [record(advance({ p_payment_method_id: 'pm-transferencia', p_reference: 'x', p_effective_on: '2026-02-30' })), 'ADVANCE_INVALID_DATE'],
      [record(advance({ p_request_id: undefined })), 'ADVANCE_INVALID_REQUEST'],
    ];
    for (const [call, code] of cases) assert.deepEqual(refusal(await call), [400, code], code);
    assert.equal((await record(advance({ p_payment_method_id: 'pm-transferencia', p_reference: 'x' }), otra)).status, 403);
    assert.deepEqual(await ledger(), before);
    assert.deepEqual((await held()).cashJournal, []);
  });
});

describe('one advance per request id', () => {
  it('answers a retry with the first result, refuses the id with other content or for a refund, and lets a refused attempt be retried', async () => {
    const first = advance();
    assert.deepEqual(refusal(await record(first)), [400, 'ADVANCE_OPEN_CASH_REQUIRED']);
    await openCentro();
    const stored = await record(first);
    assert.equal(stored.status, 200);
    assert.deepEqual(await record(first), stored);
    assert.deepEqual(refusal(await record({ ...first, p_amount_cop: 60000 })), [400, 'ADVANCE_REQUEST_ALREADY_USED']);
    const { p_effective_on: _date, ...asRefund } = first;
    assert.deepEqual(refusal(await giveBack(asRefund)), [400, 'ADVANCE_REQUEST_ALREADY_USED']);
    const { advances, cashJournal } = await held();
    assert.deepEqual([advances.events.filter((event) => event.request_id === first.p_request_id).length, cashJournal.length], [1, 1]);
  });
});

describe('refund_customer_advance_v1', () => {
  it('lets the owner give back up to the balance, in cash out of the open shift', async () => {
    const sessionId = await openCentro();
    assert.deepEqual(refusal(await giveBack(refund({ p_amount_cop: 30001 }))), [400, 'ADVANCE_BALANCE_EXCEEDED']);
    const back = (await giveBack(refund({ p_amount_cop: 30000 }))).body;
    assert.deepEqual([back.kind, back.cash_session_id, back.effective_on], ['refunded', sessionId, today()]);
    assert.equal(await balance(), 0);
    assert.deepEqual(
      (await held()).cashJournal.map((row) => [row.kind, row.amount_cop, row.advance_event_id]),
      [['cash_expense', 30000, back.id]],
    );
    assert.deepEqual(refusal(await giveBack(refund({ p_amount_cop: 1 }))), [400, 'ADVANCE_BALANCE_EXCEEDED']);
  });
});

describe('customer_advance_ledger', () => {
  it('explains the seeded movements with their customer, sale and shift', async () => {
    assert.deepEqual(
      (await ledger()).map((row) => [row.number, row.kind, row.amount_cop, row.customer_name, row.customer_document, row.sale_number, row.sale_cash_session_id, row.cash_session_id]),
      [
        ['AN-1', 'received', 50000, 'Lucía Restrepo', '1020304050', null, null, null],
        [null, 'applied', 35000, 'Lucía Restrepo', '1020304050', 'REM-000095', 'closure-centro-33', null],
        ['AN-2', 'refunded', 15000, 'Lucía Restrepo', '1020304050', null, null, 'closure-centro-20'],
        ['AN-3', 'received', 30000, 'Lucía Restrepo', '1020304050', null, null, 'closure-centro-6'],
      ],
    );
    assert.deepEqual(await ledger('', otra), []);
  });

  it('gives a sale that used the balance its number, branch and the shift that counted it', async () => {
    const sessionId = await openCentro();
    const sale = await caja.api('POST', '/v1/sales', demoTenant.id, {
      requestId: randomUUID(),
      branchId: 'branch-centro',
      customerId: 'customer-lucia',
      documentType: 'remittance',
      invoiceDiscountPercent: 0,
      lines: [{ discountPercent: 0, productId: 'product-cafe', quantity: 1, unitPriceCop: 21000 }],
      locationId: 'location-bodega',
      paymentMethodId: 'pm-efectivo',
      payments: [{ paymentMethodId: 'pm-anticipo', amountCop: 11000 }, { paymentMethodId: 'pm-efectivo', amountCop: 10000 }],
      priceListId: 'list-general',
      sellerId: 'seller-ana',
    });
    assert.equal(sale.status, 200, JSON.stringify(sale.body));
    const used = (await ledger()).at(-1);
    assert.deepEqual([used.kind, used.amount_cop, used.sale_number, used.sale_branch_id, used.sale_cash_session_id], ['applied', 11000, sale.body.sale.number, 'branch-centro', sessionId]);
  });

  it('reads in ranges of the order by created_at then id, and the events table keeps each customer’s newest 200', async () => {
    const seed = structuredClone(fixture);
    seed.tenants[0].customerAdvances = Array.from({ length: 205 }, (_, index) => ({
      id: `advance-${String(index).padStart(3, '0')}`,
      customerId: index % 2 ? 'customer-lucia' : 'customer-andres',
      amountCop: 1000 + index,
      number: `AN-${index + 1}`,
      paymentMethodName: 'Efectivo',
      daysAgo: index % 3,
    }));
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', body: JSON.stringify(seed) });
    const cashier = await signIn(standIn.origin, 'caja');
    const all = await ledger('', cashier);
    const ordered = all.toSorted((a, b) => (a.created_at === b.created_at ? (a.id < b.id ? -1 : 1) : a.created_at < b.created_at ? -1 : 1));
    assert.deepEqual(all.map((row) => row.id), ordered.map((row) => row.id));
    const pages = [await ledger('&offset=0&limit=200', cashier), await ledger('&offset=200&limit=200', cashier)];
    assert.deepEqual(pages.map((page) => page.length), [200, 5]);
    assert.deepEqual(pages.flat(), all);
    const events = (await cashier.rest('GET', `customer_advance_events?select=*&tenant_id=eq.${demoTenant.id}&order=created_at.desc`)).body;
    assert.equal(events.length, 205);
    const more = structuredClone(seed);
    more.tenants[0].customerAdvances = seed.tenants[0].customerAdvances.map((entry) => ({ ...entry, customerId: 'customer-lucia' }));
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', body: JSON.stringify(more) });
    const again = await signIn(standIn.origin, 'caja');
    const newest = (await again.rest('GET', `customer_advance_events?select=id&tenant_id=eq.${demoTenant.id}&customer_id=eq.customer-lucia&order=created_at.desc`)).body;
    assert.equal(newest.length, 200);
    const leftOut = (await ledger('', again)).filter((row) => !newest.some((event) => event.id === row.id));
    assert.deepEqual([leftOut.length, new Set(leftOut.map((row) => row.effective_on))], [5, new Set([bogotaDateDaysBefore(new Date(), 2)])]);
  });
});
