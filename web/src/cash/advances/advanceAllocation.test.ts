// @vitest-environment node
import { movement, twoReceiptsAndAUse } from './advanceLedgerFixture.testing';
import { filterReceiptsByEffectiveDate, sumAdvanceReceipts } from './advanceReceiptTotals';
import { allocateAdvanceReceipts } from './allocateAdvanceReceipts';
import { summarizeAdvanceCash } from './summarizeAdvanceCash';

const shape = (allocations: ReturnType<typeof allocateAdvanceReceipts>) =>
  allocations.map((allocation) => ({
    receipt: allocation.movement.id,
    applied: allocation.appliedCop,
    refunded: allocation.refundedCop,
    available: allocation.availableCop,
    charges: allocation.applications.map((application) => [application.movement.id, application.amountCop]),
  }));

describe('allocateAdvanceReceipts', () => {
  it('charges a use to the oldest receipts first, whatever order the ledger comes in', () => {
    expect(shape(allocateAdvanceReceipts(twoReceiptsAndAUse))).toEqual([
      { receipt: 'receipt-1', applied: 50_000, refunded: 0, available: 0, charges: [['use-1', 50_000]] },
      { receipt: 'receipt-2', applied: 10_000, refunded: 0, available: 20_000, charges: [['use-1', 10_000]] },
    ]);
  });

  it('lists a reversed use under the receipts it had taken and keeps their availability', () => {
    const ledger = twoReceiptsAndAUse.map((entry) => (entry.id === 'use-1' ? { ...entry, reversedAt: '2026-03-08T15:00:00.000Z' } : entry));
    expect(shape(allocateAdvanceReceipts(ledger))).toEqual([
      { receipt: 'receipt-1', applied: 0, refunded: 0, available: 50_000, charges: [['use-1', 50_000]] },
      { receipt: 'receipt-2', applied: 0, refunded: 0, available: 30_000, charges: [['use-1', 10_000]] },
    ]);
  });

  it('lists a reversed use from the oldest receipt even when that one is already used up', () => {
    const ledger = [
      movement('receipt-1', 'received', 50_000),
      movement('use-1', 'applied', 50_000, { createdAt: '2026-03-06T15:00:00.000Z' }),
      movement('use-2', 'applied', 20_000, { createdAt: '2026-03-06T16:00:00.000Z', reversedAt: '2026-03-07T15:00:00.000Z' }),
    ];
    expect(shape(allocateAdvanceReceipts(ledger))).toEqual([
      { receipt: 'receipt-1', applied: 50_000, refunded: 0, available: 0, charges: [['use-1', 50_000], ['use-2', 20_000]] },
    ]);
  });

  it('keeps refunds apart from uses, and each customer\'s movements to their own receipts', () => {
    const ledger = [
      movement('receipt-1', 'received', 50_000),
      movement('receipt-other', 'received', 40_000, { customerId: 'customer-andres', createdAt: '2026-03-05T14:00:00.000Z' }),
      movement('refund-1', 'refunded', 15_000, { createdAt: '2026-03-06T15:00:00.000Z' }),
      movement('use-other', 'applied', 40_000, { customerId: 'customer-andres', createdAt: '2026-03-06T15:00:00.000Z' }),
    ];
    expect(shape(allocateAdvanceReceipts(ledger))).toEqual([
      { receipt: 'receipt-other', applied: 40_000, refunded: 0, available: 0, charges: [['use-other', 40_000]] },
      { receipt: 'receipt-1', applied: 0, refunded: 15_000, available: 35_000, charges: [['refund-1', 15_000]] },
    ]);
  });

  it('orders movements of one instant by id as plain text', () => {
    const ledger = [movement('b', 'received', 10_000), movement('B', 'received', 10_000), movement('use', 'applied', 5_000, { createdAt: '2026-03-06T00:00:00Z' })];
    expect(shape(allocateAdvanceReceipts(ledger)).map((entry) => [entry.receipt, entry.applied])).toEqual([
      ['B', 5_000],
      ['b', 0],
    ]);
  });

  it.each([
    ['a refund larger than every receipt', [movement('receipt-1', 'received', 50_000), movement('refund-1', 'refunded', 50_001, { createdAt: '2026-03-06T00:00:00Z' })]],
    ['a use of a customer with no receipt', [movement('use-1', 'applied', 1_000)]],
  ])('fails on %s: the history is not reconciled', (_case, ledger) => {
    expect(() => allocateAdvanceReceipts(ledger)).toThrow('El historial de anticipos no está conciliado. Consulta Dirección.');
  });
});

describe('filterReceiptsByEffectiveDate and sumAdvanceReceipts', () => {
  const allocations = allocateAdvanceReceipts(twoReceiptsAndAUse);

  it('keeps the receipts whose reported date lies in the range, both ends included', () => {
    expect(filterReceiptsByEffectiveDate(allocations, '2026-03-06', '2026-03-06').map((entry) => entry.movement.id)).toEqual(['receipt-2']);
    expect(filterReceiptsByEffectiveDate(allocations, '2026-03-05', '2026-03-06')).toHaveLength(2);
  });

  it.each([
    ['reversed', '2026-03-10', '2026-03-01'],
    ['a day that does not exist', '2026-02-30', '2026-03-01'],
    ['not a date', '2026-3-1', '2026-03-10'],
  ])('refuses a range %s', (_case, from, to) => {
    expect(() => filterReceiptsByEffectiveDate(allocations, from, to)).toThrow('Selecciona un rango de fechas válido.');
  });

  it('adds the received amounts and what each receipt has used, given back and left', () => {
    expect(sumAdvanceReceipts(allocations)).toEqual({ receivedCop: 80_000, appliedCop: 60_000, refundedCop: 0, availableCop: 20_000 });
  });
});

describe('summarizeAdvanceCash', () => {
  // Evening of 2026-03-09 in Bogotá is already the 10th in UTC.
  const ledger = [
    movement('cash-in', 'received', 50_000, { cashSessionId: 'shift-1', paymentMethodName: 'Efectivo', createdAt: '2026-03-10T02:30:00.000Z', effectiveOn: '2026-03-09' }),
    movement('transfer-in', 'received', 30_000, { paymentMethodName: 'Transferencia', createdAt: '2026-03-10T15:00:00.000Z', effectiveOn: '2026-03-09' }),
    movement('unnamed-in', 'received', 5_000, { cashSessionId: 'shift-2', createdAt: '2026-03-10T16:00:00.000Z', effectiveOn: '2026-03-10' }),
    movement('other-branch-in', 'received', 70_000, { customerId: 'customer-andres', branchId: 'branch-norte', cashSessionId: 'shift-9', createdAt: '2026-03-10T15:00:00.000Z' }),
    movement('use', 'applied', 60_000, { saleBranchId: 'branch-centro', saleCashSessionId: 'shift-2', createdAt: '2026-03-10T17:00:00.000Z', branchId: undefined }),
    movement('voided-use', 'applied', 10_000, { saleBranchId: 'branch-centro', saleCashSessionId: 'shift-2', reversedAt: '2026-03-10T18:00:00.000Z', createdAt: '2026-03-10T17:30:00.000Z', branchId: undefined }),
    movement('cash-out', 'refunded', 8_000, { cashSessionId: 'shift-2', paymentMethodName: 'Efectivo', createdAt: '2026-03-10T19:00:00.000Z' }),
  ];

  it('counts a shift by the shift that handled the money, and a use by its invoice\'s shift', () => {
    expect(summarizeAdvanceCash(ledger, { branchId: 'branch-centro', sessionId: 'shift-2' })).toEqual({
      receivedCop: 5_000,
      usedCop: 60_000,
      refundedCop: 8_000,
      availableCop: 5_000,
      methods: [
        { name: 'Medio recibido', receivedCop: 5_000, refundedCop: 0 },
        { name: 'Efectivo', receivedCop: 0, refundedCop: 8_000 },
      ],
    });
  });

  it('counts a range by the Bogotá date of creation, not the reported date, with availability after every later use', () => {
    expect(summarizeAdvanceCash(ledger, { branchId: 'branch-centro', from: '2026-03-09', to: '2026-03-09' })).toEqual({
      receivedCop: 50_000,
      usedCop: 0,
      refundedCop: 0,
      availableCop: 0,
      methods: [{ name: 'Efectivo', receivedCop: 50_000, refundedCop: 0 }],
    });
    const today = summarizeAdvanceCash(ledger, { branchId: 'branch-centro', from: '2026-03-10', to: '2026-03-10' });
    expect(today).toMatchObject({ receivedCop: 35_000, usedCop: 60_000, refundedCop: 8_000, availableCop: 17_000 });
    expect(today.methods.map((entry) => entry.name)).toEqual(['Transferencia', 'Medio recibido', 'Efectivo']);
  });

  it('counts a receipt recorded today for yesterday in today\'s card, while the history lists it only for yesterday', () => {
    const late = [movement('late', 'received', 20_000, { createdAt: '2026-03-10T15:00:00.000Z', effectiveOn: '2026-03-09' })];
    expect(summarizeAdvanceCash(late, { branchId: 'branch-centro', from: '2026-03-10', to: '2026-03-10' }).receivedCop).toBe(20_000);
    const allocations = allocateAdvanceReceipts(late);
    expect(filterReceiptsByEffectiveDate(allocations, '2026-03-10', '2026-03-10')).toEqual([]);
    expect(filterReceiptsByEffectiveDate(allocations, '2026-03-09', '2026-03-09')).toHaveLength(1);
  });
});
