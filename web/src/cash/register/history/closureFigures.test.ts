// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { closure } from './closureFixtures.testing';
import { closingCountsBreakdown, formatCashResult, reconcileClosure } from './closureFigures';

// Opening 8,000, 50,000 of cash sales, 10,000 of cash collections, 2,000 of other income,
// 5,000 of expenses and 1,000 set aside: 64,000 must be in the drawer.
const shift = {
  opening_counted_cop: 8_000,
  sales_total_cop: 50_000,
  cash_sales_cop: 50_000,
  collection_total_cop: 10_000,
  cash_collection_cop: 10_000,
  other_income_cop: 2_000,
  cash_expense_cop: 5_000,
  safeguarded_cash_cop: 1_000,
};

describe('reconcileClosure', () => {
  it.each([
    { counted: 63_000, explained: 69_000, difference: 1_000 },
    { counted: 64_000, explained: 70_000, difference: 0 },
  ])('explains $counted counted as a difference of $difference', ({ counted, explained, difference }) => {
    expect(reconcileClosure(closure('c1', '2026-12-01', { ...shift, counted_cash_cop: counted }))).toEqual({
      enteredCop: 70_000,
      explainedCop: explained,
      differenceCop: difference,
    });
  });

  it('counts what left no cash: other media, own credit, used advances and collections by other media', () => {
    const mixed = closure('c1', '2026-12-01', {
      opening_counted_cop: '100000',
      sales_total_cop: '90000',
      non_cash_sales_cop: 20_000,
      credit_sales_cop: 15_000,
      advance_applied_cop: 25_000,
      collection_total_cop: 12_000,
      cash_collection_cop: 4_000,
      counted_cash_cop: 134_000,
    });
    expect(reconcileClosure(mixed)).toEqual({ enteredCop: 202_000, explainedCop: 202_000, differenceCop: 0 });
  });
});

describe('closingCountsBreakdown', () => {
  it('lists the 1,000 bill before the 1,000 coin and drops empty or unknown entries', () => {
    expect(closingCountsBreakdown({ 'coin-1000': 2, '1000': 1, '500': 0, '50000': 3, 'coin-x': 4, '200': 5 })).toEqual([
      { key: '50000', kind: 'Billete', valueCop: 50_000, count: 3, subtotalCop: 150_000 },
      { key: '1000', kind: 'Billete', valueCop: 1_000, count: 1, subtotalCop: 1_000 },
      { key: 'coin-1000', kind: 'Moneda', valueCop: 1_000, count: 2, subtotalCop: 2_000 },
      { key: '200', kind: 'Moneda', valueCop: 200, count: 5, subtotalCop: 1_000 },
    ]);
  });

  it.each([null, undefined, {}])('has no lines for a closure without a stored count (%s)', (counts) => {
    expect(closingCountsBreakdown(counts)).toEqual([]);
  });
});

describe('formatCashResult', () => {
  it.each([
    [0, 'Cuadró'],
    [-2_000, 'Faltante $\u00a02.000'],
    [1_500, 'Sobrante $\u00a01.500'],
  ])('%d reads %s', (difference, text) => {
    expect(formatCashResult(difference)).toBe(text);
  });
});
