// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PurchaseLineDraft } from '../records/purchase';
import type { PurchasingProduct } from '../records/purchasingBootstrap';
import { addPurchaseLine, costChange, isEnteredLineValid, withLineCost, withLineQuantity } from './purchaseLines';

const cafe: PurchasingProduct = { id: 'cafe', name: 'Café molido', reference: 'CAF-1', barcode: '7701', costPriceCop: 14_000 };
const arroz: PurchasingProduct = { id: 'arroz', name: 'Arroz', reference: null, barcode: null, costPriceCop: 1_700 };

const cafeLine: PurchaseLineDraft = { name: 'Café molido', productId: 'cafe', reference: 'CAF-1', quantity: 0.1, taxApplies: true, taxRate: 19, unitCostBeforeTaxCop: 14_000 };

describe('adding a product to the purchase', () => {
  it('appends a new product with the rate only when VAT applies', () => {
    expect(addPurchaseLine([], arroz, { quantity: 2, unitCostBeforeTaxCop: 1_800, taxApplies: false, taxRate: 19 })).toEqual([
      { name: 'Arroz', productId: 'arroz', reference: null, quantity: 2, taxApplies: false, taxRate: 0, unitCostBeforeTaxCop: 1_800 },
    ]);
    expect(addPurchaseLine([], cafe, { quantity: 1, unitCostBeforeTaxCop: 14_000, taxApplies: true, taxRate: 5 })[0]).toMatchObject({ taxApplies: true, taxRate: 5 });
  });

  it('merges a product already among the lines: quantity summed exactly, cost and VAT settings replaced', () => {
    const lines = addPurchaseLine([cafeLine], cafe, { quantity: 0.2, unitCostBeforeTaxCop: 15_000, taxApplies: false, taxRate: 5 });
    expect(lines).toEqual([{ ...cafeLine, quantity: 0.3, unitCostBeforeTaxCop: 15_000, taxApplies: false, taxRate: 5 }]);
  });

  it.each([
    { quantity: 1, cost: 0, valid: true },
    { quantity: 0.001, cost: 2_500, valid: true },
    { quantity: 0, cost: 100, valid: false },
    { quantity: -1, cost: 100, valid: false },
    { quantity: Number.NaN, cost: 100, valid: false },
    { quantity: 1, cost: -1, valid: false },
    { quantity: 1, cost: 10.5, valid: false },
    { quantity: 1, cost: 2 ** 53, valid: false },
  ])('quantity $quantity and cost $cost can be added: $valid', ({ quantity, cost, valid }) => {
    expect(isEnteredLineValid({ quantity, unitCostBeforeTaxCop: cost })).toBe(valid);
  });
});

describe('editing a line in the table', () => {
  it.each([
    { typed: '2.5', quantity: 2.5 },
    { typed: '0', quantity: 0.001 },
    { typed: '', quantity: 0.001 },
    { typed: '-3', quantity: 0.001 },
  ])('the quantity typed as "$typed" is stored as $quantity', ({ typed, quantity }) => {
    expect(withLineQuantity([cafeLine], 'cafe', typed)[0]!.quantity).toBe(quantity);
  });

  it.each([
    { typed: '12000', cost: 12_000 },
    { typed: '', cost: 0 },
    { typed: '-5', cost: 0 },
  ])('the cost typed as "$typed" is stored as $cost', ({ typed, cost }) => {
    expect(withLineCost([cafeLine], 'cafe', typed)[0]!.unitCostBeforeTaxCop).toBe(cost);
  });

  it('changes only the line of that product', () => {
    const other: PurchaseLineDraft = { ...cafeLine, productId: 'arroz', name: 'Arroz' };
    expect(withLineQuantity([cafeLine, other], 'arroz', '4').map((line) => line.quantity)).toEqual([0.1, 4]);
  });
});

describe('the last cost note', () => {
  it.each([
    { product: null, typed: 500, change: { kind: 'none' } },
    { product: cafe, typed: 14_000, change: { kind: 'same' } },
    { product: cafe, typed: 15_500, change: { kind: 'rose', differenceCop: 1_500 } },
    { product: cafe, typed: 13_000, change: { kind: 'fell', differenceCop: 1_000 } },
  ])('cost $typed against $product.costPriceCop', ({ product, typed, change }) => {
    expect(costChange(product, typed)).toEqual(change);
  });
});
