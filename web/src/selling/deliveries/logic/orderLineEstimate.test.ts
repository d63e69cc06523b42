// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { orderEstimatedTotal, orderLineEstimate } from './orderLineEstimate';

describe('the line estimate', () => {
  it.each([
    ['1 × 1,050 at 33 % rounds the exact 703.5 up', 1, 1_050, 33, 704],
    ['no discount', 3, 2_500, 0, 7_500],
    ['a decimal quantity', 1.5, 999, 0, 1_499],
    ['a decimal discount', 2, 10_000, 12.5, 17_500],
    ['a full discount', 4, 5_000, 100, 0],
    ['a decimal quantity with a discount', 0.29, 5_000, 10, 1_305],
  ])('%s', (_case, quantity, unitPriceCop, discountPercent, estimate) => {
    expect(orderLineEstimate({ quantity, unitPriceCop, discountPercent })).toBe(estimate);
  });

  it('totals the rounded lines', () => {
    expect(
      orderEstimatedTotal([
        { quantity: 1, unitPriceCop: 1_050, discountPercent: 33 },
        { quantity: 1, unitPriceCop: 1_050, discountPercent: 33 },
      ]),
    ).toBe(1_408);
  });
});
