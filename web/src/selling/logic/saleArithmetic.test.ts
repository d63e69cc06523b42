// @vitest-environment node
import { applyPercentDiscount, clampPercent } from './percent';
import { allocateSaleLines, cartLineTotal, computeSaleTotals, effectiveTaxRate, type SaleArithmeticLine } from './saleAllocation';
import { isValidSaleQuantity } from './saleQuantity';

const line = (unitPriceCop: number, quantity: number, taxRate = 0, discountPercent = 0): SaleArithmeticLine => ({
  product: { taxRate },
  quantity,
  unitPriceCop,
  discountPercent,
});

describe('isValidSaleQuantity', () => {
  it.each([
    [0.001, true],
    [999_999.999, true],
    [1, true],
    [12.5, true],
    // Their thousandfold is not a whole float (4349.999…, 1004.999…, 290.000…06), yet they have 3 decimals.
    [4.35, true],
    [1.005, true],
    [0.29, true],
    [0.0005, false],
    [1.2345, false],
    [1_000_000, false],
    [0, false],
    [-1, false],
    [Number.NaN, false],
    [Number.POSITIVE_INFINITY, false],
  ])('%d → %s', (quantity, valid) => {
    expect(isValidSaleQuantity(quantity)).toBe(valid);
  });
});

describe('clampPercent', () => {
  it.each([
    [12.345, 12.35],
    // 1.005 is stored as 1.00499999…; its decimal text rounds half up.
    [1.005, 1.01],
    [0.125, 0.13],
    [-3, 0],
    [150, 100],
    [Number.NaN, 0],
    [Number.POSITIVE_INFINITY, 0],
    [10, 10],
    // Written 1e-7 by the number's shortest text.
    [0.0000001, 0],
    [0.005, 0.01],
  ])('%d → %d', (value, percent) => {
    expect(clampPercent(value)).toBe(percent);
  });
});

describe('applyPercentDiscount and cartLineTotal', () => {
  it.each([
    // 64.6 % of 250 is 161.5 exactly; in floats 161.4999…
    [250, 64.6, 250 - 162],
    [11_900, 10, 10_710],
    [1_000, 0, 1_000],
    [7.5, 100, -0.5],
  ])('applyPercentDiscount(%d, %d) = %d', (amount, percent, result) => {
    expect(applyPercentDiscount(amount, percent)).toBe(result);
  });

  it.each([
    // price × quantity is kept exact: 50 × 0.29 = 14.5, not 14.4999…
    [line(50, 0.29, 0, 0), 14.5],
    [line(50, 0.29, 0, 100), -0.5],
    [line(11_900, 2, 19, 10), 21_420],
    [line(5_000, 1.5), 7_500],
    // 1,109.889 less round(1,109.889 × 12.35 %) = 137
    [line(3_333, 0.333, 0, 12.345), 972.889],
  ])('cartLineTotal of %j is %d', (cartLine, total) => {
    expect(cartLineTotal(cartLine)).toBeCloseTo(total, 9);
  });
});

describe('effectiveTaxRate', () => {
  it('carries the product VAT only on an electronic invoice', () => {
    expect(effectiveTaxRate('electronic', 19)).toBe(19);
    expect(effectiveTaxRate('remittance', 19)).toBe(0);
  });
});

describe('allocateSaleLines and computeSaleTotals', () => {
  const workedExample = [line(11_900, 2, 19, 10), line(5_000, 1.5, 5), line(2_500, 3, 0)];

  it('works out the example invoice with a 5 % invoice discount as electronic', () => {
    const rows = allocateSaleLines(workedExample, 'electronic', 5).map(
      ({ grossTotalCop, lineDiscountCop, invoiceDiscountCop, subtotalCop, taxCop, totalCop }) => [
        grossTotalCop,
        lineDiscountCop,
        invoiceDiscountCop,
        subtotalCop,
        taxCop,
        totalCop,
      ],
    );
    expect(rows).toEqual([
      [23_800, 2_380, 1_071, 17_100, 3_249, 20_349],
      [7_500, 0, 375, 6_786, 339, 7_125],
      [7_500, 0, 375, 7_125, 0, 7_125],
    ]);
    expect(computeSaleTotals(workedExample, 'electronic', 5)).toEqual({
      grossTotalCop: 38_800,
      lineDiscountCop: 2_380,
      invoiceDiscountCop: 1_821,
      totalDiscountCop: 4_201,
      subtotalCop: 31_011,
      taxCop: 3_588,
      totalCop: 34_599,
    });
  });

  it('charges the same as a remittance, with no VAT and the subtotal equal to the total', () => {
    expect(computeSaleTotals(workedExample, 'remittance', 5)).toEqual({
      grossTotalCop: 38_800,
      lineDiscountCop: 2_380,
      invoiceDiscountCop: 1_821,
      totalDiscountCop: 4_201,
      subtotalCop: 34_599,
      taxCop: 0,
      totalCop: 34_599,
    });
  });

  it('gives the last line the remainder of the invoice discount', () => {
    const lines = [line(1, 1), line(1, 1), line(1, 1)];
    const breakdown = allocateSaleLines(lines, 'remittance', 50);
    expect(breakdown.map((entry) => entry.invoiceDiscountCop)).toEqual([1, 1, 0]);
    expect(breakdown.map((entry) => entry.totalCop)).toEqual([0, 0, 1]);
    expect(breakdown[0].line).toBe(lines[0]);
  });

  it('divides nothing by zero when every line is discounted 100 %', () => {
    const lines = [line(1_000, 1, 19, 100), line(2_000, 2, 5, 100)];
    const totals = computeSaleTotals(lines, 'electronic', 10);
    expect(totals).toEqual({
      grossTotalCop: 5_000,
      lineDiscountCop: 5_000,
      invoiceDiscountCop: 0,
      totalDiscountCop: 5_000,
      subtotalCop: 0,
      taxCop: 0,
      totalCop: 0,
    });
  });

  it('sums the net line amounts when there is no invoice discount', () => {
    const lines = [line(1_999, 3, 19, 7.5), line(2_500, 1, 5)];
    const breakdown = allocateSaleLines(lines, 'electronic');
    expect(breakdown.every((entry) => entry.invoiceDiscountCop === 0)).toBe(true);
    expect(computeSaleTotals(lines, 'electronic').totalCop).toBe(breakdown[0].netBeforeInvoiceCop + 2_500);
  });

  it('rounds half up on the decimals as typed, where floats round down', () => {
    // Floats: round(50 × 0.29) = 14, round(100 × 1.005) = 100, round(250 × 64.6 / 100) = 161.
    const [half, third, percent] = allocateSaleLines(
      [line(50, 0.29), line(100, 1.005), line(250, 1, 0, 64.6)],
      'remittance',
    );
    expect(half.grossTotalCop).toBe(15);
    expect(third.grossTotalCop).toBe(101);
    expect(percent.lineDiscountCop).toBe(162);
  });

  it('stays exact where price × quantity passes 2^53', () => {
    const [big] = allocateSaleLines([line(999_999_999_999, 999_999.999, 0, 0.01)], 'remittance');
    // 999,999,999,999 × 999,999.999 = 999,999,998,999,000,000.001 → 999,999,998,999,000,000
    expect(BigInt(big.grossTotalCop)).toBe(BigInt(Number(999_999_998_999_000_000n)));
    expect(big.lineDiscountCop).toBe(Number(99_999_999_899_900n));
  });

  it('gives zeros for an empty sale', () => {
    expect(computeSaleTotals([], 'electronic', 10)).toEqual({
      grossTotalCop: 0,
      lineDiscountCop: 0,
      invoiceDiscountCop: 0,
      totalDiscountCop: 0,
      subtotalCop: 0,
      taxCop: 0,
      totalCop: 0,
    });
  });
});
