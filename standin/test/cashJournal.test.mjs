import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, fixture, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// The shift journal in the hosted service: saves recognised by their id when
// an answer was lost, voids refused for the server's own entries and for a
// closed shift, and the table read in pages as supabase-js asks for them.

const standIn = standInResetForEachTest('caja', 'otra');
const [caja, otra] = standIn.users;

const rpc = (name, args, user = caja) => user.rest('POST', `rpc/${name}`, { p_tenant_id: demoTenant.id, ...args });
const save = (sessionId, kind, concept, amount, id = randomUUID()) =>
  rpc('save_cash_turn_note', { p_session_id: sessionId, p_id: id, p_kind: kind, p_concept: concept, p_amount_cop: amount });
const voidEntry = (sessionId, id) => rpc('void_cash_turn_note', { p_session_id: sessionId, p_id: id });
const rows = (sessionId, query = '', user = caja) =>
  user.rest('GET', `cash_turn_journal?select=id,kind,concept,amount_cop,created_at,voided_at,is_portfolio_void&tenant_id=eq.${demoTenant.id}&session_id=eq.${sessionId}&order=created_at.asc,id.asc${query}`);
const openCentro = async () =>
  (await caja.api('POST', '/v1/cash-register/open', demoTenant.id, { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana Gómez' })).body.session.id;
const closeCentro = (sessionId, counts) =>
  caja.api('POST', '/v1/cash-register/close', demoTenant.id, { sessionId, counts, otherIncome: [], cashExpenses: [], safeguardedCashCop: 0, baseForNextDayCop: 0, bankDepositEnabled: false, justification: '' });
const refusal = (answer) => [answer.status, answer.body?.message];

describe('save_cash_turn_note', () => {
  it('stores one row per id: a retry with the same content answers it again, other content is refused', async () => {
    const sessionId = await openCentro();
    const id = randomUUID();
    const first = await save(sessionId, 'cash_expense', ' Pago de transporte ', 5000, id);
    assert.equal(first.status, 200);
    assert.deepEqual(await save(sessionId, 'cash_expense', 'Pago de transporte', 5000, id), first);
    const reused = await save(sessionId, 'cash_expense', 'Pago de transporte', 6000, id);
    assert.deepEqual(reused.status, 409);
    assert.deepEqual(Object.keys(reused.body).sort(), ['code', 'details', 'hint', 'message']);
    assert.equal(reused.body.message, 'CASH_TURN_NOTE_ID_REUSED');
    const listed = (await rows(sessionId)).body;
    assert.deepEqual(
      listed.map((row) => [row.id, row.kind, row.concept, row.amount_cop, row.voided_at, row.is_portfolio_void]),
      [[id, 'cash_expense', 'Pago de transporte', 5000, null, false]],
    );
  });

  it('refuses a bad note, a closed shift and another tenant', async () => {
    const sessionId = await openCentro();
    const cases = [
      [['other_income', 'x', 1000], 'CASH_TURN_NOTE_INVALID'],
      [['other_income', 'A'.repeat(121), 1000], 'CASH_TURN_NOTE_INVALID'],
      [['other_income', 'Propina', 0], 'CASH_TURN_NOTE_INVALID'],
      [['cash_expense', 'Taxi', 1000.5], 'CASH_TURN_NOTE_INVALID'],
      [['note', 'Recordatorio', 500], 'CASH_TURN_NOTE_INVALID'],
      [['withdrawal', 'Retiro', 1000], 'CASH_TURN_NOTE_INVALID'],
    ];
    for (const [args, message] of cases) assert.deepEqual(refusal(await save(sessionId, ...args)), [400, message], JSON.stringify(args));
    assert.deepEqual(refusal(await save('session-nada', 'note', 'Recordatorio', 0)), [400, 'CASH_SESSION_NOT_OPEN']);
    assert.deepEqual(refusal(await save(sessionId, 'note', 'Recordatorio', 0, 'no-es-uuid')).slice(0, 1), [400]);
    assert.deepEqual(refusal(await rpc('save_cash_turn_note', { p_session_id: sessionId, p_id: randomUUID(), p_kind: 'note', p_concept: 'Ajena', p_amount_cop: 0 }, otra)).slice(0, 1), [403]);
    assert.deepEqual((await rows(sessionId)).body, []);
    await closeCentro(sessionId, { '100000': 2 });
    assert.deepEqual(refusal(await save(sessionId, 'note', 'Tarde', 0)), [400, 'CASH_SESSION_NOT_OPEN']);
  });

  it('counts the standing entries once in the closing: voided ones and notes add nothing', async () => {
    const sessionId = await openCentro();
    await save(sessionId, 'other_income', 'Venta de cartón', 3000);
    const expense = (await save(sessionId, 'cash_expense', 'Pago de transporte', 5000)).body;
    await save(sessionId, 'note', 'Llegó el domiciliario', 0);
    const voided = await voidEntry(sessionId, expense.id);
    assert.equal(typeof voided.body.voided_at, 'string');
    const closed = (await closeCentro(sessionId, { '100000': 2, '2000': 1, '1000': 1 })).body.session;
    assert.deepEqual([closed.expectedCashCop, closed.closingDifferenceCop], [203000, 0]);
    assert.deepEqual(refusal(await voidEntry(sessionId, expense.id)), [400, 'CASH_SESSION_NOT_OPEN']);
  });
});

describe('void_cash_turn_note of the server’s own entries', () => {
  it('refuses the cash side of a portfolio void and of an advance', async () => {
    const seed = structuredClone(fixture);
    seed.tenants[0].cashBranches.find((branch) => branch.branchId === 'branch-chapinero').openSession.journal = [
      { id: randomUUID(), kind: 'cash_expense', concept: 'Anulación de abono RC-000001', amountCop: 8000, portfolioVoid: true },
      { id: randomUUID(), kind: 'other_income', concept: 'Anticipo AN-2', amountCop: 15000, advanceEventId: 'advance-event-an-2' },
    ];
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(seed) });
    const cashier = await signIn(standIn.origin, 'caja');
    const [portfolioVoid, advance] = (await rows('session-chapinero-1', '', cashier)).body;
    assert.deepEqual([portfolioVoid.is_portfolio_void, advance.is_portfolio_void], [true, false]);
    const voidAs = (id) => rpc('void_cash_turn_note', { p_session_id: 'session-chapinero-1', p_id: id }, cashier);
    assert.deepEqual(refusal(await voidAs(portfolioVoid.id)), [400, 'PORTFOLIO_VOID_JOURNAL_PROTECTED']);
    assert.deepEqual(refusal(await voidAs(advance.id)), [400, 'ADVANCE_JOURNAL_PROTECTED']);
    assert.deepEqual(refusal(await voidAs(randomUUID())), [400, 'CASH_TURN_NOTE_NOT_FOUND']);
  });
});

describe('cash_turn_journal', () => {
  it('reads in ranges of the order by created_at then id, only for members of the tenant', async () => {
    const sessionId = await openCentro();
    for (let index = 0; index < 205; index += 1) await save(sessionId, 'note', `Nota ${index}`, 0);
    const all = (await rows(sessionId)).body;
    const ordered = all.toSorted((a, b) => (a.created_at === b.created_at ? (a.id < b.id ? -1 : 1) : a.created_at < b.created_at ? -1 : 1));
    assert.deepEqual(all, ordered);
    const pages = [];
    for (const offset of [0, 200]) pages.push((await rows(sessionId, `&offset=${offset}&limit=200`)).body);
    assert.deepEqual(pages.map((page) => page.length), [200, 5]);
    assert.deepEqual(pages.flat(), all);
    assert.deepEqual((await rows(sessionId, '', otra)).body, []);
  });
});
