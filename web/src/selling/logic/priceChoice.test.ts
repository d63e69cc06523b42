// @vitest-environment node
import type { InvoicePriceRule } from '../../settings';
import { applicablePriceRules, pickVolumeRulePrice, productListPrice } from './priceChoice';
import { gaseosa, gaseosaRule, general, mayorista, product } from './saleFixtures.testing';

const detal = 'list-detal';
const rule = (overrides: Partial<InvoicePriceRule>): InvoicePriceRule => ({ ...gaseosaRule, ...overrides });

describe('productListPrice', () => {
  it("takes the product's price in the list, else its sale price", () => {
    expect(productListPrice(gaseosa, mayorista)).toBe(2_500);
    expect(productListPrice(gaseosa, detal)).toBe(3_000);
  });
});

describe('applicablePriceRules', () => {
  const listIds = [general, mayorista, detal];

  it.each([
    ['an active rule of the product between two priced lists', rule({}), true],
    ['an inactive rule', rule({ active: false }), false],
    ['a rule of another product', rule({ productId: 'cable' }), false],
    ['a target list the product has no price in', rule({ targetPriceListId: detal }), false],
    ['a source list the product has no price in', rule({ sourcePriceListId: detal }), false],
    ['a list the inventory no longer has', rule({ targetPriceListId: 'list-gone' }), false],
  ])('keeps %s: %s', (_case, candidate, kept) => {
    const withGone = product({ ...gaseosa, priceLists: [...gaseosa.priceLists, { priceListId: 'list-gone', priceCop: 1 }] });
    expect(applicablePriceRules([candidate], withGone, listIds)).toEqual(kept ? [candidate] : []);
  });
});

describe('pickVolumeRulePrice', () => {
  const from10 = rule({ id: 'from-10', minimumQuantity: 10, targetPriceListId: mayorista });
  const from20 = rule({ id: 'from-20', minimumQuantity: 20, targetPriceListId: detal });
  const from20Too = rule({ id: 'from-20-too', minimumQuantity: 20, targetPriceListId: 'list-other' });
  const rules = [from10, from20, from20Too, rule({ id: 'paused', minimumQuantity: 5, active: false })];

  it.each([
    [9, general, { priceListId: general }],
    [9.999, general, { priceListId: general }],
    [10, general, { priceListId: mayorista, rule: from10 }],
    [19, general, { priceListId: mayorista, rule: from10 }],
    // Largest minimum reached; of two equal minimums, the first given.
    [20, general, { priceListId: detal, rule: from20 }],
    [500, general, { priceListId: detal, rule: from20 }],
    // Rules start from their source list only.
    [50, mayorista, { priceListId: mayorista }],
  ])('at %d units from %s', (quantity, source, pick) => {
    expect(pickVolumeRulePrice(rules, gaseosa.id, source, quantity)).toEqual(pick);
  });

  it('ignores rules of other products', () => {
    expect(pickVolumeRulePrice(rules, 'cable', general, 50)).toEqual({ priceListId: general });
  });
});
