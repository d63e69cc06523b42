import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { describe, it } from 'node:test';
import { demoTenant, fixture, otherTenant, signIn, standInResetForEachTest } from '../test-support/standIn.mjs';

// The hosted procedures that record a payment against one invoice, and for
// the tenant with imported data against one imported document or spread over
// all of them: what they change, the codes they refuse with, and one payment
// per request id.

const standIn = standInResetForEachTest('caja', 'otra');
const [caja, otra] = standIn.users;

const rpc = (user, name, args) => user.rest('POST', `rpc/${name}`, args);
const codeOf = (answer) => [answer.status, answer.body?.message];
const held = async (tenantId = demoTenant.id) => (await fetch(`${standIn.origin}/__standin/tenants?id=${tenantId}`)).json();
const balanceOf = async (receivableId) => (await held()).receivables.find((entry) => entry.id === receivableId).balanceCop;
const openRegister = (user, tenantId, branchId) =>
  user.api('POST', '/v1/cash-register/open', tenantId, { branchId, counts: { '100000': 2 }, registerName: 'Caja', responsibleName: 'Ana Gómez' });

const invoiceArgs = (extra = {}) => ({
  p_tenant_id: demoTenant.id,
  p_customer_id: 'customer-lucia',
  p_branch_id: 'branch-chapinero',
  p_payment_method_id: 'pm-efectivo',
  p_amount_cop: 50000,
  p_note: '',
  p_receivable_id: 'receivable-r-000101',
  p_request_id: randomUUID(),
  ...extra,
});

describe('record_portfolio_invoice_payment', () => {
  it('pays only the invoice named and counts the cash in the open shift', async () => {
    const answer = await rpc(caja, 'record_portfolio_invoice_payment', invoiceArgs({ p_note: 'Abono parcial' }));
    assert.equal(answer.status, 200);
    const payment = answer.body;
    assert.deepEqual(
      [payment.receiptNumber, payment.amountCop, payment.remainingBalanceAfterCop, payment.note, payment.allocations.map((entry) => [entry.saleNumber, entry.amountCop, entry.timing])],
      ['RC-000002', 50000, 70000, 'Abono parcial', [['R-000101', 50000, 'late']]],
    );
    assert.deepEqual([await balanceOf('receivable-r-000101'), await balanceOf('receivable-r-000102')], [30000, 40000]);
    const chapinero = (await held()).cash['branch-chapinero'];
    assert.deepEqual(chapinero.collections, { count: 1, cashCop: 50000, nonCashCop: 0, totalCop: 50000 });
  });

  it('refuses with the code of each fault and changes nothing', async () => {
    const before = await held();
    const cases = [
      [{ p_amount_cop: 80001 }, 'PORTFOLIO_AMOUNT_EXCEEDS_BALANCE'],
      [{ p_receivable_id: 'receivable-r-000103' }, 'PORTFOLIO_INVALID_RECEIVABLE'],
      [{ p_customer_id: 'customer-andres', p_receivable_id: 'receivable-r-000090' }, 'PORTFOLIO_INVALID_RECEIVABLE'],
      [{ p_receivable_id: 'legacy-receivable-tornillo' }, 'PORTFOLIO_INVALID_RECEIVABLE'],
      // Sede Centro's register is not open; a transfer does not need it.
      [{ p_branch_id: 'branch-centro' }, 'PORTFOLIO_CASH_REGISTER_CLOSED'],
      [{ p_payment_method_id: 'pm-credito' }, 'PORTFOLIO_INVALID_PAYMENT_METHOD'],
      [{ p_payment_method_id: 'pm-anticipo' }, 'PORTFOLIO_INVALID_PAYMENT_METHOD'],
      [{ p_payment_method_id: 'pm-nota-credito' }, 'PORTFOLIO_INVALID_PAYMENT_METHOD'],
      [{ p_amount_cop: 0 }, 'PORTFOLIO_INVALID_AMOUNT'],
      [{ p_amount_cop: 10.5 }, 'PORTFOLIO_INVALID_AMOUNT'],
    ];
    for (const [change, code] of cases) assert.deepEqual(codeOf(await rpc(caja, 'record_portfolio_invoice_payment', invoiceArgs(change))), [400, code], JSON.stringify(change));
    const after = await held();
    assert.deepEqual([after.receivables, after.payments, after.cash], [before.receivables, before.payments, before.cash]);
    const byTransfer = await rpc(caja, 'record_portfolio_invoice_payment', invoiceArgs({ p_branch_id: 'branch-centro', p_payment_method_id: 'pm-transferencia' }));
    assert.equal(byTransfer.status, 200);
  });

  it('answers a repeated request id with the first payment, and refuses it with other content', async () => {
    const args = invoiceArgs();
    const first = await rpc(caja, 'record_portfolio_invoice_payment', args);
    // The invoice now owes 30,000, so only a replay can answer 50,000 again.
    assert.deepEqual((await rpc(caja, 'record_portfolio_invoice_payment', args)).body, first.body);
    assert.deepEqual(codeOf(await rpc(caja, 'record_portfolio_invoice_payment', { ...args, p_amount_cop: 1000 })), [400, 'PORTFOLIO_REQUEST_ALREADY_USED']);
    assert.deepEqual([(await held()).payments.length, await balanceOf('receivable-r-000101')], [2, 30000]);
  });

  it('is refused to a user outside the tenant', async () => {
    assert.deepEqual(codeOf(await rpc(otra, 'record_portfolio_invoice_payment', invoiceArgs())), [403, 'No tienes acceso a este negocio.']);
  });
});

describe('payments of imported documents', () => {
  const legacyArgs = (extra = {}) => ({
    p_tenant_id: otherTenant.id,
    p_customer_id: 'legacy-customer-tornillo',
    p_branch_id: 'branch-norte',
    p_payment_method_id: 'pm-efectivo',
    p_amount_cop: 60000,
    p_note: '',
    p_request_id: randomUUID(),
    ...extra,
  });
  const documents = async () => Object.fromEntries((await held(otherTenant.id)).legacyReceivables.map((row) => [row.document_number, row.paid_cop]));

  it('spreads a payment over the customer\'s imported documents oldest first and lists its allocations', async () => {
    const seed = structuredClone(fixture);
    seed.tenants[1].legacyData.receivables.push({
      id: 'legacy-receivable-tornillo-old',
      customer_id: 'legacy-customer-tornillo',
      document_number: 'FV-2100',
      issued_on: '2024-10-01',
      due_on: '2024-10-31',
      original_balance_cop: 20000,
      paid_cop: 0,
    });
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(seed) });
    const owner = await signIn(standIn.origin, 'otra');
    const answer = await rpc(owner, 'record_velmora_legacy_payment', legacyArgs());
    assert.equal(answer.status, 200);
    const payment = answer.body;
    assert.deepEqual(
      [payment.receiptNumber, payment.customerName, payment.remainingBalanceAfterCop, payment.allocations.map((entry) => [entry.saleNumber, entry.saleId, entry.amountCop, entry.timing])],
      ['RC-000002', 'Ferretería El Tornillo', 10000, [['FV-2100', '', 20000, 'late'], ['FV-2231', '', 40000, 'late']]],
    );
    assert.deepEqual(await documents(), { 'FV-2100': 20000, 'FV-2231': 40000, 'FV-1987': 0, 'FV-2050': 15000 });
    const allocations = await owner.rest('GET', `velmora_legacy_payment_allocations?select=payment_id,receivable_id,amount_cop&tenant_id=eq.${otherTenant.id}`);
    assert.deepEqual(allocations.body, [
      { payment_id: 'legacy-payment-rosa-1', receivable_id: 'legacy-receivable-rosa', amount_cop: 15000 },
      { payment_id: payment.id, receivable_id: 'legacy-receivable-tornillo-old', amount_cop: 20000 },
      { payment_id: payment.id, receivable_id: 'legacy-receivable-tornillo', amount_cop: 40000 },
    ]);
    assert.deepEqual(codeOf(await rpc(owner, 'record_velmora_legacy_payment', legacyArgs({ p_amount_cop: 10001 }))), [400, 'PORTFOLIO_AMOUNT_EXCEEDS_BALANCE']);
  });

  it('pays one imported document of a completed customer under its ordinary id, in cash only into an open register', async () => {
    const args = legacyArgs({ p_customer_id: 'customer-andina', p_receivable_id: 'legacy-receivable-andina', p_amount_cop: 30000 });
    // Sede Norte keeps no register.
    assert.deepEqual(codeOf(await rpc(otra, 'record_velmora_legacy_invoice_payment', args)), [400, 'PORTFOLIO_CASH_REGISTER_CLOSED']);
    const seed = structuredClone(fixture);
    seed.tenants[1].cashBranches = [{ branchId: 'branch-norte', branchName: 'Sede Norte', initialBalanceCop: 200000 }];
    await fetch(`${standIn.origin}/__standin/reset`, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(seed) });
    const owner = await signIn(standIn.origin, 'otra');
    assert.deepEqual(codeOf(await rpc(owner, 'record_velmora_legacy_invoice_payment', args)), [400, 'PORTFOLIO_CASH_REGISTER_CLOSED']);
    await openRegister(owner, otherTenant.id, 'branch-norte');
    const payment = (await rpc(owner, 'record_velmora_legacy_invoice_payment', args)).body;
    // Paid without a due date: no timing.
    assert.deepEqual([payment.customerName, payment.remainingBalanceAfterCop, payment.allocations], [
      'Comercial Andina',
      0,
      [{ receivableId: 'legacy-receivable-andina', saleId: '', saleNumber: 'FV-1987', amountCop: 30000 }],
    ]);
    assert.deepEqual(codeOf(await rpc(owner, 'record_velmora_legacy_invoice_payment', { ...args, p_request_id: randomUUID() })), [400, 'PORTFOLIO_INVALID_RECEIVABLE']);
  });

  it('are refused to a tenant without imported data', async () => {
    const demoArgs = { p_tenant_id: demoTenant.id, p_customer_id: 'customer-lucia', p_branch_id: 'branch-chapinero', p_payment_method_id: 'pm-efectivo', p_amount_cop: 1000, p_note: '' };
    for (const name of ['record_velmora_legacy_payment', 'record_velmora_legacy_invoice_payment']) {
      const answer = await rpc(caja, name, { ...demoArgs, p_receivable_id: 'receivable-r-000101', p_request_id: randomUUID() });
      assert.deepEqual(codeOf(answer), [400, 'PORTFOLIO_LEGACY_DATA_UNAVAILABLE'], name);
    }
    assert.equal((await held()).payments.length, 1);
  });
});
