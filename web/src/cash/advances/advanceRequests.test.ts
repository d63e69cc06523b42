import { describe, expect, it, vi } from 'vitest';
import { subscribeDataChange } from '../../core/bus/dataChangeBus';
import { recordCustomerAdvance, refundCustomerAdvance } from './customerAdvanceWrites';
import { ledgerRow, setFakeHostedAdvances } from './fakeHostedAdvances.testing';
import { loadAdvanceLedger } from './loadAdvanceLedger';

vi.mock('../../core/api/hostedClient', () => import('./fakeHostedAdvances.testing'));

// Many movements of one instant: only the id keeps their order from page to page.
function sameInstantRows(count: number, customerId = 'cust-lucia') {
  return Array.from({ length: count }, (_, index) => ledgerRow(`m-${customerId}-${String(count - index).padStart(4, '0')}`, { customer_id: customerId }));
}

describe('loadAdvanceLedger', () => {
  it('reads the tenant\'s ledger in pages of 200 ordered by creation then id, until a short page', async () => {
    const advances = setFakeHostedAdvances([...sameInstantRows(430), ...sameInstantRows(20, 'cust-andres'), ledgerRow('other', { tenant_id: 'tenant-other' })])!;
    const signal = new AbortController().signal;
    const movements = await loadAdvanceLedger('tenant-demo', signal);
    expect(advances.reads.map((entry) => entry.range)).toEqual([[0, 199], [200, 399], [400, 599]]);
    expect(advances.reads.every((entry) => entry.signal === signal && entry.order.join() === 'created_at.asc,id.asc')).toBe(true);
    expect(advances.reads[0].filters).toEqual({ tenant_id: 'tenant-demo' });
    expect(movements).toHaveLength(450);
    expect(new Set(movements.map((entry) => entry.id)).size).toBe(450);
  });

  it('reads one customer\'s movements when given, with empty columns left out', async () => {
    const advances = setFakeHostedAdvances([
      ledgerRow('r-1', { number: 'ANT-000001', cash_session_id: 'shift-1' }),
      ledgerRow('u-1', { kind: 'applied', payment_method_name: '', sale_id: 'sale-9', sale_number: 'R-000009', amount_cop: '4000', branch_id: null }),
      ledgerRow('x-1', { customer_id: 'cust-andres' }),
    ])!;
    const movements = await loadAdvanceLedger('tenant-demo', new AbortController().signal, 'cust-lucia');
    expect(advances.reads[0].filters).toEqual({ tenant_id: 'tenant-demo', customer_id: 'cust-lucia' });
    expect(movements).toEqual([
      {
        id: 'r-1', amountCop: 10_000, createdAt: '2026-12-16T14:00:00.000Z', effectiveOn: '2026-12-16', kind: 'received', reference: '',
        customerId: 'cust-lucia', customerName: 'Lucía Restrepo', customerDocument: '43123456',
        number: 'ANT-000001', paymentMethodName: 'Efectivo', branchId: 'branch-centro', cashSessionId: 'shift-1',
      },
      {
        id: 'u-1', amountCop: 4_000, createdAt: '2026-12-16T14:00:00.000Z', effectiveOn: '2026-12-16', kind: 'applied', reference: '',
        customerId: 'cust-lucia', customerName: 'Lucía Restrepo', customerDocument: '43123456',
        saleId: 'sale-9', saleNumber: 'R-000009',
      },
    ]);
  });

  it('fails as a whole when any page fails, and says so offline', async () => {
    const advances = setFakeHostedAdvances(sameInstantRows(250))!;
    advances.failingOffset = 200;
    await expect(loadAdvanceLedger('tenant-demo', new AbortController().signal)).rejects.toThrow('No pudimos consultar el historial de anticipos. Reintenta.');
    setFakeHostedAdvances(null);
    await expect(loadAdvanceLedger('tenant-demo', new AbortController().signal)).rejects.toThrow('Conéctate para consultar los anticipos.');
  });
});

describe('recordCustomerAdvance and refundCustomerAdvance', () => {
  const request = {
    amountCop: 50_000,
    branchId: 'branch-centro',
    customerId: 'cust-lucia',
    effectiveOn: '2026-12-15',
    paymentMethodId: 'pm-efectivo',
    reference: '',
    requestId: '7d0c4c1e-1f5e-4b8e-9d3a-2f6f0c6b8a11',
    tenantId: 'tenant-demo',
  };

  it('sends the procedures\' arguments (a refund without a date) and announces advances and cash once stored', async () => {
    const advances = setFakeHostedAdvances([])!;
    const topics: string[] = [];
    const stop = subscribeDataChange('tenant-demo', ['advances', 'cash'], () => topics.push('changed'));
    await expect(recordCustomerAdvance(request)).resolves.toMatchObject({ number: 'ANT-000001' });
    await refundCustomerAdvance({ ...request, requestId: 'b1d4a6e2-0c77-4e0e-8f51-5a4c3b2a1f00', amountCop: 20_000, effectiveOn: undefined });
    stop();
    expect(advances.calls).toEqual([
      {
        name: 'record_customer_advance_v1',
        args: {
          p_amount_cop: 50_000, p_branch_id: 'branch-centro', p_customer_id: 'cust-lucia', p_effective_on: '2026-12-15',
          p_payment_method_id: 'pm-efectivo', p_reference: '', p_request_id: request.requestId, p_tenant_id: 'tenant-demo',
        },
      },
      {
        name: 'refund_customer_advance_v1',
        args: {
          p_amount_cop: 20_000, p_branch_id: 'branch-centro', p_customer_id: 'cust-lucia',
          p_payment_method_id: 'pm-efectivo', p_reference: '', p_request_id: 'b1d4a6e2-0c77-4e0e-8f51-5a4c3b2a1f00', p_tenant_id: 'tenant-demo',
        },
      },
    ]);
    expect(topics).toHaveLength(2);
  });

  it('records one advance when a lost answer is retried, and refuses the same id with other content', async () => {
    const advances = setFakeHostedAdvances([])!;
    advances.dropNextAnswer = true;
    await expect(recordCustomerAdvance(request)).rejects.toThrow('No pudimos guardar el anticipo. Comprueba los datos y reintenta.');
    await expect(recordCustomerAdvance(request)).resolves.toMatchObject({ number: 'ANT-000001' });
    await expect(recordCustomerAdvance({ ...request, amountCop: 60_000 })).rejects.toThrow('Esta solicitud ya fue utilizada con otros datos. Revisa el historial.');
    expect(advances.ledger).toHaveLength(1);
  });

  it('shows the sentence of a refusal, and publishes nothing for it', async () => {
    const advances = setFakeHostedAdvances([])!;
    advances.refusal = 'ADVANCE_OPEN_CASH_REQUIRED: la caja de Sede Centro está cerrada';
    const listener = vi.fn();
    const stop = subscribeDataChange('tenant-demo', ['advances', 'cash'], listener);
    await expect(recordCustomerAdvance(request)).rejects.toThrow('Abre la caja de esta sucursal antes de recibir o devolver efectivo.');
    stop();
    expect(listener).not.toHaveBeenCalled();
  });

  it.each([
    ['record', () => recordCustomerAdvance(request), 'Conéctate para registrar el anticipo.'],
    ['refund', () => refundCustomerAdvance(request), 'Conéctate para devolver el anticipo.'],
  ])('asks to connect to %s without the hosted client', async (_case, send, text) => {
    setFakeHostedAdvances(null);
    await expect(send()).rejects.toThrow(text);
  });
});
