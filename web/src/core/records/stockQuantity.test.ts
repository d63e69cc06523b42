// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { addQuantities, lineTotalCop, subtractQuantity } from './stockQuantity';

describe('line totals in whole pesos', () => {
  it.each([
    // [quantity, unit cost, total]
    [1.005, 100, 101], // floats give 1.005 * 100 = 100.49999…, rounded to 100
    [0.007, 100, 1], // 0.7 rounds up
    [0.005, 100, 1], // exactly half a peso goes up
    [0.004, 100, 0],
    [12, 4_500, 54_000],
    [2.5, 1_799, 4_498], // 4497.5
    [0, 5_000, 0],
    [10_000.5, 999_999_999, 10_000_499_990_000], // thousandths × cost pass 2^53, the half still goes up
  ])('%s × $ %s is $ %s', (quantity, unitCostCop, total) => {
    expect(lineTotalCop(quantity, unitCostCop)).toBe(total);
  });

  it('refuses a cost that is not whole pesos instead of guessing a total', () => {
    expect(() => lineTotalCop(1, Number.NaN)).toThrow();
    expect(() => lineTotalCop(1, 10.5)).toThrow();
  });
});

describe('stock before and after', () => {
  it.each([
    [[0.1, 0.2], 0.3],
    [[12.5, 1.005, 0.007], 13.512],
    [[40, 3], 43],
  ])('%j add up to %s', (quantities, sum) => {
    expect(addQuantities(...quantities)).toBe(sum);
  });

  it.each([
    [0.3, 0.1, 0.2],
    [2.5, 2.501, -0.001],
    [12.5, 12.5, 0],
  ])('%s − %s is %s', (a, b, difference) => {
    expect(subtractQuantity(a, b)).toBe(difference);
  });
});
