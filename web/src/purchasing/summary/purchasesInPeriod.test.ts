// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Purchase } from '../records/purchase';
import { savedPurchase } from '../receipt/purchaseFixtures.testing';
import { currentMonthPeriod, purchaseFigures, purchasesInPeriod } from './purchasesInPeriod';

const purchaseOn = (id: string, invoiceDate: string, amounts: Partial<Purchase> = {}): Purchase => ({ ...savedPurchase, id, invoiceDate, ...amounts });

describe('the purchases of a period', () => {
  it.each([
    { today: '2026-12-16', period: { from: '2026-12-01', to: '2026-12-16' } },
    { today: '2027-01-01', period: { from: '2027-01-01', to: '2027-01-01' } },
  ])('the period of $today is the month so far', ({ today, period }) => {
    expect(currentMonthPeriod(today)).toEqual(period);
  });

  it('keeps only invoice dates within the period, both ends included, whatever the server sent', () => {
    const answer = ['2026-11-30', '2026-12-01', '2026-12-10', '2026-12-16', '2026-12-17'].map((date) => purchaseOn(date, date));
    expect(purchasesInPeriod(answer, { from: '2026-12-01', to: '2026-12-16' }).map((purchase) => purchase.id)).toEqual(['2026-12-01', '2026-12-10', '2026-12-16']);
  });

  it('sums the figures of the purchases it is given', () => {
    const purchases = [
      purchaseOn('a', '2026-12-02', { grossTotalCop: 29_738, taxCop: 3_988, totalWithholdingCop: 644 }),
      purchaseOn('b', '2026-12-03', { grossTotalCop: 119_000, taxCop: 19_000, totalWithholdingCop: 0 }),
    ];
    expect(purchaseFigures(purchases)).toEqual({ grossTotalCop: 148_738, taxCop: 22_988, withholdingCop: 644, count: 2 });
    expect(purchaseFigures([])).toEqual({ grossTotalCop: 0, taxCop: 0, withholdingCop: 0, count: 0 });
  });
});
