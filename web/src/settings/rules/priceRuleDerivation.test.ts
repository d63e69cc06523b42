// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PriceList, Product } from '../../core/records/catalogRecords';
import { allProductsChoice, boundMinimumQuantity, derivePriceRule, isCompletePriceRule } from './priceRuleDerivation';
import { priceRuleNotes } from './priceRuleNotes';

const lists: PriceList[] = [
  { id: 'mayorista', name: 'Mayorista' },
  { id: 'general', name: 'General', isDefault: true },
  { id: 'distribuidor', name: 'Distribuidor' },
];

const product = (id: string, listIds: string[]): Product =>
  ({ id, name: id, priceLists: listIds.map((priceListId) => ({ priceListId, priceCop: 1000 })) }) as Product;

// Priced in the default list and the third one, but not in the first.
const gaseosa = product('gaseosa', ['distribuidor', 'general']);
const pan = product('pan', ['general']);
const arroz = product('arroz', ['general', 'mayorista']);
const products = [gaseosa, pan, arroz];

const choose = (productId: string, sourcePriceListId = '', targetPriceListId = '') =>
  derivePriceRule({ productId, sourcePriceListId, targetPriceListId }, products, lists);
const ids = (items: readonly { id: string }[]) => items.map((item) => item.id);

describe('what the price-rule form offers', () => {
  it.each([
    {
      case: 'a product in two of three lists starts from the default list, in the order of the lists',
      derived: choose('gaseosa'),
      candidates: ['general', 'distribuidor'],
      source: 'general',
      targets: ['distribuidor'],
      target: 'distribuidor',
      complete: true,
      notes: [],
    },
    {
      case: 'a chosen source that is a candidate is kept and leaves the others as targets',
      derived: choose('gaseosa', 'distribuidor'),
      candidates: ['general', 'distribuidor'],
      source: 'distribuidor',
      targets: ['general'],
      target: 'general',
      complete: true,
      notes: [],
    },
    {
      case: 'a source the product has no price in falls back to the default',
      derived: choose('gaseosa', 'mayorista', 'mayorista'),
      candidates: ['general', 'distribuidor'],
      source: 'general',
      targets: ['distribuidor'],
      target: 'distribuidor',
      complete: true,
      notes: [],
    },
    {
      case: 'a product in a single list has no target and asks for a second price',
      derived: choose('pan'),
      candidates: ['general'],
      source: 'general',
      targets: [],
      target: undefined,
      complete: false,
      notes: ['Este producto necesita tener precio en al menos dos listas para crear una regla.'],
    },
    {
      case: 'no product chosen offers no list',
      derived: choose(''),
      candidates: [],
      source: undefined,
      targets: [],
      target: undefined,
      complete: false,
      notes: [],
    },
  ])('$case', ({ derived, candidates, source, targets, target, complete, notes }) => {
    expect(ids(derived.candidates)).toEqual(candidates);
    expect(derived.source?.id).toBe(source);
    expect(ids(derived.targets)).toEqual(targets);
    expect(derived.target?.id).toBe(target);
    expect(isCompletePriceRule(derived)).toBe(complete);
    expect(priceRuleNotes(derived, products.length)).toEqual(notes);
  });

  it('the all-products mode offers every list and counts the products priced in both chosen ones', () => {
    const fromDefault = choose(allProductsChoice);
    expect(ids(fromDefault.candidates)).toEqual(['mayorista', 'general', 'distribuidor']);
    expect([fromDefault.source?.id, fromDefault.target?.id]).toEqual(['general', 'mayorista']);
    expect(ids(fromDefault.eligibleProducts)).toEqual(['arroz']);
    expect(priceRuleNotes(fromDefault, products.length)).toEqual([
      'Se configurarán 1 producto(s) con precio en ambas listas. Los demás no se modificarán.',
    ]);

    const toThird = choose(allProductsChoice, 'general', 'distribuidor');
    expect(ids(toThird.eligibleProducts)).toEqual(['gaseosa']);

    const nobodyPriced = choose(allProductsChoice, 'mayorista', 'distribuidor');
    expect(nobodyPriced.eligibleProducts).toEqual([]);
    expect(isCompletePriceRule(nobodyPriced)).toBe(false);
  });

  it('an empty catalogue asks for products first', () => {
    const derived = derivePriceRule({ productId: allProductsChoice, sourcePriceListId: '', targetPriceListId: '' }, [], lists);
    expect(priceRuleNotes(derived, 0)).toContain('Primero crea productos en Inventario para poder configurar reglas.');
  });
});

describe('the minimum quantity as typed', () => {
  it.each([
    { typed: '0', stored: 1 },
    { typed: '', stored: 1 },
    { typed: 'abc', stored: 1 },
    { typed: '-4', stored: 1 },
    { typed: '2000000', stored: 1_000_000 },
    { typed: '25', stored: 25 },
  ])('"$typed" is stored as $stored', ({ typed, stored }) => {
    expect(boundMinimumQuantity(typed)).toBe(stored);
  });
});
