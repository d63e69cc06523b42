// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { product } from '../../logic/saleFixtures.testing';
import { searchReturnProducts } from './returnProductSearch';

const catalogue = [
  product({ id: 'cafe', name: 'Café molido', reference: 'CAF-500', barcode: '7702' }),
  product({ id: 'te', name: 'Té verde', reference: 'TE-01', barcode: '7703' }),
  ...Array.from({ length: 10 }, (_, index) => product({ id: `jabon-${index}`, name: `Jabón ${index}`, reference: `JAB-${index}`, barcode: `880${index}` })),
];

describe('the product search of a return', () => {
  it.each([
    { text: '  CAF-500 ', found: ['cafe'], why: 'reference, trimmed, any case' },
    { text: '7703', found: ['te'], why: 'barcode' },
    { text: 'molido café', found: [], why: 'the joined text, not words in any order' },
    { text: 'molido caf-', found: ['cafe'], why: 'across the blank between name and reference' },
    { text: 'cafe', found: [], why: 'accents are not folded' },
    { text: '   ', found: [], why: 'blank' },
  ])('"$text" finds $found ($why)', ({ text, found }) => {
    expect(searchReturnProducts(catalogue, text).map((entry) => entry.id)).toEqual(found);
  });

  it('offers the first 8 matches in catalogue order', () => {
    expect(searchReturnProducts(catalogue, 'jab').map((entry) => entry.id)).toEqual(Array.from({ length: 8 }, (_, index) => `jabon-${index}`));
  });
});
