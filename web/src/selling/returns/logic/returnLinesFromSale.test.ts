// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { cafe, camiseta, saleLine, saleOf } from './returnFixtures.testing';
import { returnLineTotal } from './returnLineTotal';
import { returnLinesFromSale } from './returnLinesFromSale';

describe('the lines a return from a sale starts with', () => {
  it('joins the lines of one product at the average actually charged per unit', () => {
    const sale = saleOf([
      saleLine({ productId: camiseta.id, quantity: 1, lineTotalCop: 10_000 }),
      saleLine({ productId: camiseta.id, quantity: 1, lineTotalCop: 8_000, lineNumber: 2, discountPercent: 20 }),
      saleLine({ productId: cafe.id, quantity: 3, lineTotalCop: 10_000, lineNumber: 3 }),
    ]);
    const lines = returnLinesFromSale(sale, [camiseta, cafe]);
    expect(lines.map(({ product, quantity, unitValueCop, soldQuantity }) => ({ id: product.id, quantity, unitValueCop, soldQuantity }))).toEqual([
      { id: camiseta.id, quantity: 0, unitValueCop: 9_000, soldQuantity: 2 },
      { id: cafe.id, quantity: 0, unitValueCop: 3_333, soldQuantity: 3 },
    ]);
    expect(lines[0]!.product).toBe(camiseta);
  });

  it('makes a product gone from the catalogue out of what the sale recorded', () => {
    const sale = saleOf([saleLine({ productId: 'old', productName: 'Gorra', productReference: 'GOR-1', barcode: '77', taxRate: 5, quantity: 2, unitPriceCop: 6_000, unitCostCop: 2_500, lineTotalCop: 12_000 })]);
    expect(returnLinesFromSale(sale, [camiseta])[0]!.product).toEqual({
      id: 'old',
      name: 'Gorra',
      reference: 'GOR-1',
      barcode: '77',
      taxRate: 5,
      salePriceCop: 6_000,
      costPriceCop: 2_500,
      stock: 0,
      locationStock: {},
      priceLists: [],
      lowStockThreshold: 0,
    });
  });

  // 3 units charged 10.000 average 3.333 each; the whole of them must still give back 10.000.
  it.each([
    { name: 'all 3 at once', returned: [], quantity: 3, total: 10_000 },
    { name: '1 of 3', returned: [], quantity: 1, total: 3_333 },
    { name: '2 of 3', returned: [], quantity: 2, total: 6_666 },
    { name: 'the last 2 after 1', returned: [{ productId: cafe.id, quantity: 1, totalCop: 3_333 }], quantity: 2, total: 6_667 },
    { name: 'the last 1 after 1 and 1', returned: [{ productId: cafe.id, quantity: 1, totalCop: 3_333 }, { productId: cafe.id, quantity: 1, totalCop: 3_333 }], quantity: 1, total: 3_334 },
    { name: 'another product returned before', returned: [{ productId: camiseta.id, quantity: 1, totalCop: 9_000 }], quantity: 3, total: 10_000 },
  ])('returning $name gives back $total', ({ returned, quantity, total }) => {
    const sale = saleOf([saleLine({ productId: cafe.id, quantity: 3, lineTotalCop: 10_000 })], { returnedLines: returned });
    const [line] = returnLinesFromSale(sale, [cafe]);
    expect(returnLineTotal({ ...line!, quantity })).toBe(total);
  });

  it('keeps the per-unit rule once the operator changes the value of a whole line', () => {
    const [line] = returnLinesFromSale(saleOf([saleLine({ productId: cafe.id, quantity: 3, lineTotalCop: 10_000 })]), [cafe]);
    expect(returnLineTotal({ ...line!, quantity: 3, unitValueCop: 3_000 })).toBe(9_000);
  });

  it('rounds a decimal quantity half up from its exact decimal', () => {
    expect(returnLineTotal({ quantity: 0.5, unitValueCop: 3_333 })).toBe(1_667);
    expect(returnLineTotal({ quantity: 1.005, unitValueCop: 1_000 })).toBe(1_005);
    expect(returnLineTotal({ quantity: 0, unitValueCop: 1_000 })).toBe(0);
  });
});
