// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { emptyCashCounts } from '../records/cashCounts';
import type { CashStatus } from '../records/cashRecords';
import { offlineClosedStatus, offlineOpenedStatus } from './offlineCashStatus';

// The last shift, closed, as the cache holds it: its sales must not pass to the next one.
const closedShift = {
  state: 'closed',
  expectedOpeningCop: 100_000,
  session: { id: 'old', branchId: 'b1', shiftNumber: 2, openingCountedCop: 90_000, countedCashCop: 180_000 },
  sales: { documentCount: 4, cashSalesCop: 80_000, electronicDocumentCount: 1, electronicSalesCop: 30_000, remittanceDocumentCount: 3, remittanceSalesCop: 70_000, nonCashSalesCop: 20_000, creditSalesCop: 0, totalSalesCop: 100_000 },
  collections: { count: 1, cashCop: 10_000, nonCashCop: 0, totalCop: 10_000 },
  returns: { count: 1, totalCop: 5_000 },
  documents: [{ id: 'd1', number: 'REM-1', documentType: 'remittance', customerName: 'Ana', paymentMethodName: 'Efectivo', totalCop: 70_000 }],
  dailySummary: { branchName: 'Sede Centro' },
} as unknown as CashStatus;

const opening = { branchId: 'b1', counts: { ...emptyCashCounts(), '100000': 1 }, registerName: 'Sede Centro', responsibleName: 'Ana' };

describe('a shift opened offline', () => {
  it('starts with nothing sold, collected or returned', () => {
    const open = offlineOpenedStatus(closedShift, opening, 'op-1', new Date('2025-03-04T15:00:00Z'));
    expect(open.sales).toMatchObject({ documentCount: 0, cashSalesCop: 0, electronicSalesCop: 0, remittanceSalesCop: 0, nonCashSalesCop: 0, creditSalesCop: 0, totalSalesCop: 0 });
    expect(Object.values(open.sales).every((figure) => figure === 0)).toBe(true);
    expect(open.collections).toEqual({ count: 0, cashCop: 0, nonCashCop: 0, totalCop: 0 });
    expect(open.returns).toEqual({ count: 0, totalCop: 0 });
    expect(open.documents).toEqual([]);
    expect(open.session).toMatchObject({ id: 'op-1', shiftNumber: 3, openingCountedCop: 100_000, openingDifferenceCop: 0 });
  });
});

describe('a shift closed offline', () => {
  const open = {
    ...offlineOpenedStatus(closedShift, opening, 'op-1', new Date('2025-03-04T15:00:00Z')),
    sales: { ...closedShift.sales, cashSalesCop: 30_000 },
    collections: { count: 1, cashCop: 5_000, nonCashCop: 7_000, totalCop: 12_000 },
  };
  const request = {
    sessionId: 'op-1',
    counts: { ...emptyCashCounts(), '100000': 1, '20000': 1, '10000': 1, '2000': 1, '1000': 1 }, // 133,000
    otherIncome: [{ concept: 'Propina', amountCop: 2_000 }],
    cashExpenses: [{ concept: 'Transporte', amountCop: 3_000 }],
    safeguardedCashCop: 1_000,
    baseForNextDayCop: 100_000,
    bankDepositEnabled: true,
    justification: '',
  };

  it.each([
    { name: 'matched', counts: request.counts, counted: 133_000, difference: 0 },
    { name: 'short', counts: { ...request.counts, '2000': 0 }, counted: 131_000, difference: -2_000 },
  ])('keeps the count it was closed with ($name)', ({ counts, counted, difference }) => {
    // Expected: 100,000 opening + 30,000 cash sales + 5,000 cash collections + 2,000 − 3,000 − 1,000.
    const closed = offlineClosedStatus(open, { ...request, counts }, new Date('2025-03-04T23:00:00Z'));
    expect(closed.state).toBe('closed');
    expect(closed.expectedOpeningCop).toBe(100_000);
    expect(closed.session).toMatchObject({
      status: 'closed',
      countedCashCop: counted,
      expectedCashCop: 133_000,
      closingDifferenceCop: difference,
      bankDepositEnabled: true,
      bankDepositCop: counted - 100_000,
      baseForNextDayCop: 100_000,
      safeguardedCashCop: 1_000,
      closedAt: '2025-03-04T23:00:00.000Z',
    });
  });
});
