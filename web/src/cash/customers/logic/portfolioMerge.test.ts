// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { mergeLegacyPortfolio } from './mergeLegacyPortfolio';
import { legacyReceivable, payment, portfolioOf, receivable } from './portfolioFixture.testing';
import { refreshReceivableStatuses } from './refreshReceivableStatuses';

const timedBehaviour = { customerId: 'customer-lucia', paymentCount: 1, totalPaidCop: 5_000, earlyCount: 0, onTimeCount: 1, lateCount: 0, averageDaysFromDueDate: 0, status: 'on_time' };
const untimedBehaviour = { ...timedBehaviour, onTimeCount: 0, status: 'none' };

describe('mergeLegacyPortfolio', () => {
  it('is nothing without a portfolio', () => {
    expect(mergeLegacyPortfolio(undefined, [legacyReceivable('l1')], [])).toBeNull();
  });

  it('puts the imported documents first and lets a later duplicate keep the earlier place', () => {
    const server = [receivable('a'), receivable('l1', { saleNumber: 'server copy', balanceCop: 7_000 }), receivable('b')];
    const merged = mergeLegacyPortfolio(portfolioOf(server), [legacyReceivable('l1'), legacyReceivable('l2')], []);
    expect(merged?.receivables.map((row) => [row.id, row.saleNumber])).toEqual([
      ['l1', 'server copy'],
      ['l2', 'FV-l2'],
      ['a', 'R-a'],
      ['b', 'R-b'],
    ]);
  });

  it('recomputes the summary from the open receivables only, keeping what was collected', () => {
    const server = [
      receivable('overdue', { status: 'overdue', balanceCop: 80_000 }),
      receivable('soon', { status: 'due_soon', balanceCop: 40_000 }),
      receivable('andres', { customerId: 'customer-andres', balanceCop: 60_000 }),
      receivable('settled', { customerId: 'customer-paid', status: 'paid', balanceCop: 0 }),
      receivable('zero', { customerId: 'customer-zero', status: 'overdue', balanceCop: 0 }),
    ];
    const legacy = [legacyReceivable('l1', { customerId: 'legacy-rosa', status: 'overdue', balanceCop: 30_000 })];
    const merged = mergeLegacyPortfolio(portfolioOf(server), legacy, []);
    expect(merged?.summary).toEqual({
      totalBalanceCop: 210_000,
      customerCount: 3,
      dueSoonCop: 40_000,
      overdueCop: 110_000,
      overdueCustomerCount: 2,
      totalCollectedCop: 5_000,
      paymentCount: 1,
      onTimePaymentPercent: 80,
    });
  });

  it('adds the imported allocations to their payments, the payment’s own allocation winning', () => {
    const own = { receivableId: 'l1', saleId: '', saleNumber: 'own record', amountCop: 4_000 };
    const tendral = { receivableId: 'a', saleId: 'sale-a', saleNumber: 'R-a', amountCop: 1_000 };
    const portfolio = portfolioOf([receivable('a')], { payments: [payment('p1', { allocations: [own, tendral] }), payment('p2')] });
    const rows = [
      { payment_id: 'p1', receivable_id: 'l2', amount_cop: 2_000 },
      { payment_id: 'p1', receivable_id: 'l1', amount_cop: 3_000 },
      { payment_id: 'p2', receivable_id: 'not-imported', amount_cop: 9_000 },
    ];
    const merged = mergeLegacyPortfolio(portfolio, [legacyReceivable('l1'), legacyReceivable('l2')], rows);
    expect(merged?.payments?.map((entry) => entry.allocations)).toEqual([
      [{ receivableId: 'l2', saleId: '', saleNumber: 'FV-l2', amountCop: 2_000 }, own, tendral],
      [],
    ]);
  });

  it.each([
    ['no behaviour has timed payments', [untimedBehaviour], undefined],
    ['no behaviours at all', [], undefined],
    ['a behaviour has timed payments', [untimedBehaviour, timedBehaviour], 80],
  ])('with imported allocations and %s, punctuality is %s', (_case, behaviours, percent) => {
    const portfolio = portfolioOf([], { customerPaymentBehaviors: behaviours });
    const rows = [{ payment_id: 'p1', receivable_id: 'l1', amount_cop: 2_000 }];
    expect(mergeLegacyPortfolio(portfolio, [legacyReceivable('l1')], rows)?.summary.onTimePaymentPercent).toBe(percent);
  });

  it('keeps the server’s punctuality when nothing was imported, and reads missing payments as none', () => {
    const merged = mergeLegacyPortfolio(portfolioOf([receivable('a')], { payments: undefined, customerPaymentBehaviors: undefined }), [], []);
    expect(merged?.summary.onTimePaymentPercent).toBe(80);
    expect(merged?.payments).toEqual([]);
  });
});

describe('refreshReceivableStatuses against the Bogota today', () => {
  it('dates every receivable again and recomputes the urgency figures from them', () => {
    const portfolio = portfolioOf([
      receivable('late', { dueAt: '2024-05-09', status: 'current', balanceCop: 80_000 }),
      receivable('soon', { dueAt: '2024-05-17', status: 'current', balanceCop: 40_000, customerId: 'customer-andres' }),
      receivable('later', { dueAt: '2024-05-18', status: 'overdue', balanceCop: 60_000, customerId: 'customer-andres' }),
      receivable('settled', { dueAt: '2024-05-01', status: 'overdue', balanceCop: 0, customerId: 'customer-paid' }),
    ]);
    const refreshed = refreshReceivableStatuses(portfolio, '2024-05-10');
    expect(refreshed.receivables.map((row) => row.status)).toEqual(['overdue', 'due_soon', 'current', 'paid']);
    expect(refreshed.summary).toMatchObject({ overdueCop: 80_000, overdueCustomerCount: 1, dueSoonCop: 40_000, customerCount: 99 });
  });
});
