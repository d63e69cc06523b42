// @vitest-environment node
import { correctionLineGross, correctionLineNet, correctionTotals, type CorrectionAmountLine } from './correctionArithmetic';

const line = (quantity: number, unitPriceCop: number, discountPercent = 0): CorrectionAmountLine => ({ quantity, unitPriceCop, discountPercent });

describe('a correction line', () => {
  it.each([
    ['3 × 3,333 at 10 % (discount 999.9 rounds to 1,000)', line(3, 3_333, 10), 9_999, 8_999],
    ['0.57 × 1,250: the exact 712.5 rounds up, not the float 712.4999…', line(0.57, 1_250), 713, 713],
    ['1.005 × 1,000: the typed decimal, not the float below it', line(1.005, 1_000), 1_005, 1_005],
    ['the gross rounds before the discount: 0.5 × 3 = 1.5 → 2, 50 % off 2 → 1', line(0.5, 3, 50), 2, 1],
    ['a discount of exactly half a peso rounds up: 25 % of 2 is 0.5', line(1, 2, 25), 2, 1],
    ['64.6 % of 250 is 161.5 exactly, so 162 off', line(1, 250, 64.6), 250, 88],
    ['a whole discount', line(2, 1_500, 100), 3_000, 0],
    ['a quantity with three decimals', line(999_999.999, 1), 1_000_000, 1_000_000],
  ])('%s', (_case, amounts, gross, net) => {
    expect(correctionLineGross(amounts)).toBe(gross);
    expect(correctionLineNet(amounts)).toBe(net);
  });
});

describe('correctionTotals', () => {
  it.each([
    ['10 % invoice discount on lines netting 10,000 and 5,000', [line(1, 10_000), line(2, 2_500)], 10, { gross: 15_000, netSum: 15_000, total: 13_500, discount: 1_500 }],
    ['line discounts count in the discount', [line(3, 3_333, 10), line(0.57, 1_250)], 0, { gross: 10_712, netSum: 9_712, total: 9_712, discount: 1_000 }],
    ['the invoice discount rounds half up on the exact net sum (12.5 % of 4 = 0.5)', [line(1, 4)], 12.5, { gross: 4, netSum: 4, total: 3, discount: 1 }],
    ['no lines', [], 10, { gross: 0, netSum: 0, total: 0, discount: 0 }],
  ])('%s', (_case, lines, invoiceDiscountPercent, totals) => {
    expect(correctionTotals(lines, invoiceDiscountPercent)).toEqual(totals);
  });
});
