// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PurchaseLineDraft } from '../records/purchase';
import type { PurchaseWithholding } from '../records/withholding';
import { lineTotalCop, purchaseTotals, sumQuantities } from './purchaseTotals';
import { totalWithheldCop, withholdingValueCop } from './withholdings';

const line = (quantity: number, unitCostBeforeTaxCop: number, taxRate?: number): PurchaseLineDraft => ({
  name: `Producto ${unitCostBeforeTaxCop}`,
  productId: `product-${unitCostBeforeTaxCop}`,
  quantity,
  taxApplies: taxRate !== undefined,
  taxRate: taxRate ?? 0,
  unitCostBeforeTaxCop,
});

const declarante = (baseCop: number): PurchaseWithholding => ({
  baseCop,
  concept: 'retefuente',
  customName: 'Compra de productos · proveedor declarante',
  percentage: 2.5,
});

describe('purchase totals', () => {
  it.each([
    {
      case: 'three lines at 19 %, 5 % and without VAT, with the 2.5 % preset',
      lines: [line(2, 10_000, 19), line(3, 1_250, 5), line(4, 500)],
      withholdings: [declarante(25_750)],
      expected: { subtotalCop: 25_750, taxCop: 3_988, withholdingCop: 644, grossCop: 29_738, netCop: 29_094 },
    },
    {
      case: 'a fractional quantity rounds its VAT half up from the exact value',
      lines: [line(1.14, 2_500, 19)],
      withholdings: [],
      expected: { subtotalCop: 2_850, taxCop: 542, withholdingCop: 0, grossCop: 3_392, netCop: 3_392 },
    },
    {
      case: 'a fractional quantity keeps an exact subtotal',
      lines: [line(0.7, 90)],
      withholdings: [],
      expected: { subtotalCop: 63, taxCop: 0, withholdingCop: 0, grossCop: 63, netCop: 63 },
    },
    {
      case: 'each line rounds its own VAT',
      lines: [line(1, 50, 5), line(1, 50, 5)],
      withholdings: [],
      expected: { subtotalCop: 100, taxCop: 6, withholdingCop: 0, grossCop: 106, netCop: 106 },
    },
    {
      case: 'a subtotal with a fraction of a peso is kept as it is',
      lines: [line(0.7, 95)],
      withholdings: [],
      expected: { subtotalCop: 66.5, taxCop: 0, withholdingCop: 0, grossCop: 66.5, netCop: 66.5 },
    },
    {
      case: 'withholdings beyond the gross leave a net of 0',
      lines: [line(1, 1_000)],
      withholdings: [{ baseCop: 1_000, concept: 'other' as const, customName: 'Ajuste', percentage: 150 }],
      expected: { subtotalCop: 1_000, taxCop: 0, withholdingCop: 1_500, grossCop: 1_000, netCop: 0 },
    },
    {
      case: 'a rate kept on a line whose VAT is off adds nothing',
      lines: [{ ...line(2, 1_000, 19), taxApplies: false }],
      withholdings: [],
      expected: { subtotalCop: 2_000, taxCop: 0, withholdingCop: 0, grossCop: 2_000, netCop: 2_000 },
    },
  ])('$case', ({ lines, withholdings, expected }) => {
    expect(purchaseTotals(lines, withholdings)).toEqual(expected);
  });

  it('totals a line for the table from its exact value', () => {
    expect([lineTotalCop(line(1.14, 2_500, 19)), lineTotalCop(line(0.7, 90)), lineTotalCop(line(3, 1_250, 5))]).toEqual([3_392, 63, 3_938]);
  });

  it('sums quantities exactly', () => {
    expect(sumQuantities([0.1, 0.2])).toBe(0.3);
    expect(sumQuantities([2, 3, 4])).toBe(9);
  });
});

describe('withholding amounts', () => {
  it.each([
    { baseCop: 5_000, percentage: 0.69, valueCop: 35 },
    { baseCop: 25_750, percentage: 2.5, valueCop: 644 },
    { baseCop: 100_000, percentage: 2.5, valueCop: 2_500 },
    { baseCop: 3_988, percentage: 15, valueCop: 598 },
    { baseCop: 66.5, percentage: 10, valueCop: 7 },
    { baseCop: 0, percentage: 2.5, valueCop: 0 },
  ])('$percentage % of $baseCop is $valueCop', ({ baseCop, percentage, valueCop }) => {
    expect(withholdingValueCop({ baseCop, percentage })).toBe(valueCop);
  });

  it('counts only effective withholdings in the total', () => {
    const withholdings: PurchaseWithholding[] = [
      declarante(100_000),
      { baseCop: 100_000, concept: 'other', customName: '   ', percentage: 1 },
      { baseCop: 100_000, concept: 'reteica', customName: 'ReteICA', percentage: 0 },
      { baseCop: 0, concept: 'reteiva', customName: 'ReteIVA · tarifa general', percentage: 15 },
      { baseCop: 100_000, concept: 'other', customName: 'Estampilla', percentage: 0.5 },
    ];
    expect(totalWithheldCop(withholdings)).toBe(3_000);
  });
});
