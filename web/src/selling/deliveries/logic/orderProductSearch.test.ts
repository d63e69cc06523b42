// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { bodega, product } from '../../logic/saleFixtures.testing';
import { enterResultIndex, moveActiveResult, searchOrderProducts, warehouseStock } from './orderProductSearch';

const cafe = product({ id: 'cafe', name: 'Café molido 500 g', reference: 'CAF-500', barcode: '7701234567890' });
const tazas = Array.from({ length: 10 }, (_, index) => product({ id: `t${index}`, name: `Taza ${index}` }));
const catalogue = [...tazas, cafe];
const open = { loaded: true, productChosen: false };

const names = (text: string, state = open) => searchOrderProducts(catalogue, text, state).map((found) => found.id);

describe('the order search', () => {
  it.each([
    ['the name, upper-cased and padded', '  CAFÉ ', ['cafe']],
    ['the reference', 'caf-5', ['cafe']],
    ['the barcode', '77012345', ['cafe']],
    ['no accent folding', 'cafe', []],
    ['fewer than 2 characters', 'c', []],
    ['at most 8, in catalogue order', 'taza', ['t0', 't1', 't2', 't3', 't4', 't5', 't6', 't7']],
  ])('finds by %s', (_case, text, expected) => {
    expect(names(text)).toEqual(expected);
  });

  it.each([
    ['the inventory is not loaded', { loaded: false, productChosen: false }],
    ['a product is chosen', { loaded: true, productChosen: true }],
  ])('shows nothing while %s', (_case, state) => {
    expect(names('taza', state)).toEqual([]);
  });

  it.each<[number, 'ArrowDown' | 'ArrowUp', number]>([
    [-1, 'ArrowDown', 0],
    [2, 'ArrowDown', 3],
    [3, 'ArrowDown', 3],
    [-1, 'ArrowUp', 0],
    [2, 'ArrowUp', 1],
    [0, 'ArrowUp', 0],
  ])('from %i, %s moves to %i of 4', (active, key, moved) => {
    expect(moveActiveResult(active, 4, key)).toBe(moved);
  });

  it.each([
    [-1, 4, 0],
    [2, 4, 2],
    [0, 0, -1],
  ])('Enter with %i active of %i results chooses %i', (active, count, chosen) => {
    expect(enterResultIndex(active, count)).toBe(chosen);
  });

  it('shows the stock of the chosen warehouse, never below 0', () => {
    const short = product({ id: 'x', name: 'X', locationStock: { [bodega]: -2, otra: 4.5 } });
    expect([warehouseStock(short, bodega), warehouseStock(short, 'otra'), warehouseStock(short, 'none')]).toEqual([0, 4.5, 0]);
  });
});
