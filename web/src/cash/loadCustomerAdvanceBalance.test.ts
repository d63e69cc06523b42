import { describe, expect, it, vi } from 'vitest';
import { setFakeHostedTables } from '../test-support/fakeHostedTables';
import { loadCustomerAdvanceBalance } from './loadCustomerAdvanceBalance';

vi.mock('../core/api/hostedClient', () => import('../test-support/fakeHostedTables'));

const lucia = { tenant_id: 'tenant-demo', customer_id: 'cust-lucia' };

function event(id: string, createdAt: string, extra: Record<string, unknown> = {}) {
  return { ...lucia, id, amount_cop: 10_000, created_at: createdAt, effective_on: createdAt.slice(0, 10), kind: 'received', number: '', reference: '', sale_id: null, ...extra };
}

describe('loadCustomerAdvanceBalance', () => {
  it("reads the customer's account and newest movements, leaving empty values out", async () => {
    setFakeHostedTables({
      rows: {
        customer_advance_accounts: [
          { ...lucia, received_cop: 50_000, applied_cop: 15_000, refunded_cop: 5_000, balance_cop: 30_000 },
          { tenant_id: 'tenant-other', customer_id: 'cust-lucia', received_cop: 1, applied_cop: 0, refunded_cop: 0, balance_cop: 1 },
        ],
        customer_advance_events: [
          event('ev-1', '2026-12-01T10:00:00Z', { number: 'ANT-1', payment_method_name: 'Efectivo' }),
          event('ev-2', '2026-12-03T10:00:00Z', { kind: 'applied', sale_id: 'sale-9', amount_cop: 15_000 }),
          { ...event('ev-x', '2026-12-04T10:00:00Z'), customer_id: 'cust-andres' },
        ],
      },
    });
    const balance = await loadCustomerAdvanceBalance('tenant-demo', 'cust-lucia');
    expect(balance).toMatchObject({ receivedCop: 50_000, appliedCop: 15_000, refundedCop: 5_000, balanceCop: 30_000 });
    expect(balance.events).toEqual([
      { id: 'ev-2', amountCop: 15_000, createdAt: '2026-12-03T10:00:00Z', effectiveOn: '2026-12-03', kind: 'applied', reference: '', saleId: 'sale-9' },
      { id: 'ev-1', amountCop: 10_000, createdAt: '2026-12-01T10:00:00Z', effectiveOn: '2026-12-01', kind: 'received', reference: '', number: 'ANT-1', paymentMethodName: 'Efectivo' },
    ]);
  });

  it('gives zeros to a customer without an account', async () => {
    setFakeHostedTables({});
    await expect(loadCustomerAdvanceBalance('tenant-demo', 'cust-new')).resolves.toEqual({
      receivedCop: 0,
      appliedCop: 0,
      refundedCop: 0,
      balanceCop: 0,
      events: [],
    });
  });

  it.each([
    ['without the hosted client', null, 'Conéctate para consultar los anticipos.'],
    ['when the account read fails', { failures: { customer_advance_accounts: { message: 'x', code: '500' } } }, 'No pudimos cargar el saldo de anticipos. Reintenta con conexión.'],
    ['when the movements read fails', { failures: { customer_advance_events: { message: 'x', code: '500' } } }, 'No pudimos cargar el saldo de anticipos. Reintenta con conexión.'],
  ])('fails %s', async (_case, tables, message) => {
    setFakeHostedTables(tables);
    await expect(loadCustomerAdvanceBalance('tenant-demo', 'cust-lucia')).rejects.toThrow(message);
  });
});
