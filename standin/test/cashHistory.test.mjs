import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { bogotaDate, bogotaDateDaysBefore } from '../src/shared/bogotaCalendar.mjs';
import { demoTenant, standInResetForEachTest } from '../test-support/standIn.mjs';

// What the closure summaries read of the hosted service: the seeded and live
// shifts of a branch as rows that reconcile, the cash lines behind them, and
// the branch's returns, voids and advance uses of a period, each with the
// shift it belongs to.

const standIn = standInResetForEachTest('caja', 'direccion', 'otra');
const [caja, owner, otra] = standIn.users;

const day = (daysAgo) => bogotaDateDaysBefore(new Date(), daysAgo);
const columns = 'id,business_date,shift_number,opened_at,opening_counted_cop,cash_sales_cop,cash_collection_cop,other_income_cop,cash_expense_cop,safeguarded_cash_cop,expected_cash_cop,counted_cash_cop,closing_difference_cop,closing_counts,justification';
const closures = async (start, end, extra = '', user = caja) =>
  (await user.rest(
    'GET',
    `cash_register_sessions?select=${columns}&tenant_id=eq.${demoTenant.id}&branch_id=eq.branch-centro&status=eq.closed&business_date=gte.${start}&business_date=lte.${end}&order=business_date.asc,opened_at.asc,id.asc${extra}`,
  )).body;
const adjustments = async (ids) =>
  (await caja.rest('GET', `cash_register_adjustments?select=id,session_id,kind,concept,amount_cop&tenant_id=eq.${demoTenant.id}&session_id=in.(${ids.join(',')})&order=id.asc`)).body;
const period = (name, start, end, extra = {}, user = caja) =>
  user.rest('POST', `rpc/${name}`, { p_tenant_id: demoTenant.id, p_branch_id: 'branch-centro', p_start_date: start, p_end_date: end, p_offset: 0, p_limit: 200, ...extra });
const valueOf = (key) => Number(key.replace(/^coin-/, ''));
const openCentro = async () =>
  (await caja.api('POST', '/v1/cash-register/open', demoTenant.id, { branchId: 'branch-centro', counts: { '100000': 2 }, registerName: 'Sede Centro', responsibleName: 'Ana Gómez' })).body.session.id;
const closeCentro = (sessionId, counts, extra = {}) =>
  caja.api('POST', '/v1/cash-register/close', demoTenant.id, { sessionId, counts, otherIncome: [], cashExpenses: [], safeguardedCashCop: 0, baseForNextDayCop: 200000, bankDepositEnabled: false, justification: '', ...extra });

describe('cash_register_sessions', () => {
  it('holds two months of Sede Centro closures that reconcile, in the order asked, between the dates asked', async () => {
    const all = await closures(day(60), day(0));
    assert.deepEqual(
      all.map((row) => row.id),
      ['58', '52', '45', '40', '33', '27', '24', '20', '16', '13', '10', '6', '3-1', '3-2', '1'].map((suffix) => `closure-centro-${suffix}`),
    );
    for (const row of all) {
      const expected = row.opening_counted_cop + row.cash_sales_cop + row.cash_collection_cop + row.other_income_cop - row.cash_expense_cop - row.safeguarded_cash_cop;
      const counted = Object.entries(row.closing_counts).reduce((sum, [key, count]) => sum + valueOf(key) * count, 0);
      assert.deepEqual([row.expected_cash_cop, row.counted_cash_cop, row.closing_difference_cop], [expected, counted, counted - expected], row.id);
    }
    const sameDay = await closures(day(3), day(3));
    assert.deepEqual(sameDay.map((row) => [row.shift_number, row.closing_difference_cop, row.justification]), [
      [1, -2000, '-2.000 en monedas: se revisa mañana'],
      [2, 1000, 'Moneda encontrada al recontar'],
    ]);
    assert.ok(sameDay[0].opened_at < sameDay[1].opened_at);
    assert.deepEqual((await closures(day(60), day(0), '&offset=12&limit=2')).map((row) => row.id), ['closure-centro-3-1', 'closure-centro-3-2']);
    assert.deepEqual(await closures(day(60), day(0), '', otra), []);
  });

  it('adds a shift closed since the start, its journal cash counted once, without changing the register’s status', async () => {
    assert.equal((await caja.api('GET', '/v1/cash-register/status?branchId=branch-centro', demoTenant.id)).body.state, 'unopened');
    const sessionId = await openCentro();
    await caja.rest('POST', 'rpc/save_cash_turn_note', { p_tenant_id: demoTenant.id, p_session_id: sessionId, p_id: randomUUID(), p_kind: 'other_income', p_concept: 'Venta de cartón', p_amount_cop: 3000 });
    assert.deepEqual(await closures(day(0), day(0)), [], 'an open shift is not a closure');
    await closeCentro(sessionId, { '100000': 2, '5000': 1 }, { cashExpenses: [{ concept: 'Taxi', amountCop: 2000 }] });
    const [row] = await closures(day(0), day(0));
    assert.deepEqual(
      [row.id, row.shift_number, row.other_income_cop, row.cash_expense_cop, row.expected_cash_cop, row.closing_difference_cop, row.closing_counts['5000']],
      [sessionId, 1, 3000, 2000, 201000, 4000, 1],
    );
    assert.deepEqual(
      (await adjustments([sessionId])).map((line) => [line.kind, line.concept, line.amount_cop]).sort(),
      [['cash_expense', 'Taxi', 2000], ['other_income', 'Venta de cartón', 3000]],
    );
  });
});

describe('cash_register_adjustments', () => {
  it('lists each closure’s own lines and its standing journal cash, advances included', async () => {
    const lines = await adjustments(['closure-centro-58', 'closure-centro-20', 'closure-centro-6', 'closure-centro-1']);
    assert.deepEqual(lines.map((line) => [line.session_id, line.kind, line.concept, line.amount_cop]), [
      ['closure-centro-58', 'cash_expense', 'Compra de bolsas', 12000],
      ['closure-centro-20', 'cash_expense', 'Devolución de anticipo AN-2 · Lucía Restrepo', 15000],
      ['closure-centro-6', 'other_income', 'Anticipo AN-3 · Lucía Restrepo', 30000],
    ]);
    assert.deepEqual(lines.map((line) => line.id), lines.map((line) => line.id).toSorted());
  });
});

describe('cash_history_adjustments_v1', () => {
  it('answers the period’s returns and voids with their shift: attributed to a closure, to a still open shift, or to none', async () => {
    const seeded = (await period('cash_history_adjustments_v1', day(60), day(0))).body;
    assert.deepEqual(
      seeded.map((row) => [row.number, row.kind, row.total_cop, row.cash_session_id, row.session_status, row.business_date, row.attribution]),
      [
        ['REM-000088', 'void', 8000, 'closure-centro-24', 'closed', day(24), 'cash_session'],
        ['DEV-000032', 'return', 5000, null, null, null, null],
        ['DEV-000031', 'return', 12000, 'closure-centro-10', 'closed', day(10), 'unique_legacy_interval'],
      ],
    );
    assert.deepEqual((await period('cash_history_adjustments_v1', day(20), day(12))).body.map((row) => row.number), ['DEV-000032']);
    assert.deepEqual((await period('cash_history_adjustments_v1', day(60), day(0), { p_offset: 1, p_limit: 1 })).body.map((row) => row.number), ['DEV-000032']);

    const sessionId = await openCentro();
    const body = { branchId: 'branch-centro', customerId: 'customer-marta', idempotencyKey: randomUUID(), lines: [{ productId: 'product-camiseta', quantity: 1, unitValueCop: 9000 }], locationId: 'location-bodega', notes: '', reason: 'changed_mind', saleId: 'sale-rem-000101' };
    assert.equal((await owner.api('POST', '/v1/sales-returns', demoTenant.id, body)).status, 200);
    const live = async () => (await period('cash_history_adjustments_v1', day(0), day(0))).body.map((row) => [row.number, row.cash_session_id, row.session_status, row.business_date]);
    assert.deepEqual(await live(), [['DEV-1', sessionId, 'open', bogotaDate(new Date())]]);
    await closeCentro(sessionId, { '100000': 2 });
    assert.deepEqual(await live(), [['DEV-1', sessionId, 'closed', bogotaDate(new Date())]]);
  });

  it('refuses a reversed or invalid period, a bad page and a stranger', async () => {
    const cases = [
      [day(0), day(1), {}, 'CASH_HISTORY_INVALID_PERIOD'],
      ['2026-02-30', '2026-03-01', {}, 'CASH_HISTORY_INVALID_PERIOD'],
      [day(1), day(0), { p_limit: 0 }, 'CASH_HISTORY_INVALID_PAGE'],
      [day(1), day(0), { p_offset: -1 }, 'CASH_HISTORY_INVALID_PAGE'],
      [day(1), day(0), { p_branch_id: 'branch-nada' }, 'CASH_HISTORY_INVALID_BRANCH'],
    ];
    for (const name of ['cash_history_adjustments_v1', 'cash_history_advance_tenders_v1']) {
      for (const [start, end, extra, code] of cases) {
        const answer = await period(name, start, end, extra);
        assert.deepEqual([answer.status, answer.body.message], [400, code], `${name} ${code}`);
      }
      assert.equal((await period(name, day(1), day(0), {}, otra)).status, 403);
    }
  });
});

describe('cash_history_advance_tenders_v1', () => {
  it('answers the advance pesos each shift’s sales used, for the shifts of the period', async () => {
    assert.deepEqual((await period('cash_history_advance_tenders_v1', day(60), day(0))).body, [{ session_id: 'closure-centro-33', advance_applied_cop: 35000 }]);
    assert.deepEqual((await period('cash_history_advance_tenders_v1', day(30), day(0))).body, []);
    const sessionId = await openCentro();
    const sale = {
      requestId: randomUUID(), branchId: 'branch-centro', customerId: 'customer-lucia', documentType: 'remittance', invoiceDiscountPercent: 0,
      lines: [{ discountPercent: 0, productId: 'product-cafe', quantity: 1, unitPriceCop: 21000 }], locationId: 'location-bodega', paymentMethodId: 'pm-efectivo',
      payments: [{ paymentMethodId: 'pm-anticipo', amountCop: 11000 }, { paymentMethodId: 'pm-efectivo', amountCop: 10000 }], priceListId: 'list-general', sellerId: 'seller-ana',
    };
    assert.equal((await caja.api('POST', '/v1/sales', demoTenant.id, sale)).status, 200);
    assert.equal((await caja.api('POST', '/v1/sales', demoTenant.id, { ...sale, requestId: randomUUID(), payments: [{ paymentMethodId: 'pm-anticipo', amountCop: 4000 }, { paymentMethodId: 'pm-efectivo', amountCop: 17000 }] })).status, 200);
    assert.deepEqual((await period('cash_history_advance_tenders_v1', day(0), day(0))).body, [{ session_id: sessionId, advance_applied_cop: 15000 }]);
  });
});
