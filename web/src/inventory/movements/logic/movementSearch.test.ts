import { describe, expect, it } from 'vitest';
import { product } from './movementFixtures.testing';
import { buildMovementSearchIndex, exactMovementMatch, searchEnterOutcome, searchMovementProducts } from './movementSearch';

const bodega = 'location-bodega';
const products = [
  product({ id: 'linterna', name: 'Linterna LED', reference: 'LIN-LED', barcode: '7700000000062' }),
  product({ id: 'cafe', name: 'Café molido 500 g', reference: 'CAF-500', barcode: '7701234567890', locationStock: { [bodega]: 40 } }),
  product({ id: 'cable', name: 'Cable eléctrico', reference: 'CAB-M', barcode: '7700000000055', locationStock: { [bodega]: 2.5 } }),
];
const index = buildMovementSearchIndex(products);
const stockOf = (candidate: (typeof products)[number]) => candidate.locationStock[bodega] ?? 0;
const ids = (results: { product: { id: string } }[]) => results.map((result) => result.product.id);

describe('the movement form search', () => {
  it('finds by name without accents, reference or barcode, in stock first, and exits cannot take what is not there', () => {
    const exit = searchMovementProducts(index, 'E', 'exit', stockOf);
    expect(exit).toEqual([]);
    const found = searchMovementProducts(index, 'le', 'exit', stockOf);
    expect(ids(found)).toEqual(['cable', 'linterna']);
    expect(found.map((result) => result.usable)).toEqual([true, false]);
    expect(searchMovementProducts(index, 'le', 'entry', stockOf).every((result) => result.usable)).toBe(true);
    expect(ids(searchMovementProducts(index, 'CAFE', 'entry', stockOf))).toEqual(['cafe']);
    expect(ids(searchMovementProducts(index, '000000000', 'entry', stockOf))).toEqual(['cable', 'linterna']);
  });

  it('stops at 8 results', () => {
    const many = buildMovementSearchIndex(Array.from({ length: 20 }, (_, at) => product({ id: `p${at}`, name: `Tornillo ${at}` })));
    expect(searchMovementProducts(many, 'torn', 'entry', () => 0)).toHaveLength(8);
  });

  it('on Enter adds the exact code match, else a usable selection, else says why not', () => {
    const usable = (candidate: (typeof products)[number]) => stockOf(candidate) > 0;
    const linterna = exactMovementMatch(index, 'lin-led');
    expect(linterna?.id).toBe('linterna');
    const someResults = searchMovementProducts(index, 'linterna', 'exit', stockOf);
    expect(searchEnterOutcome(linterna, undefined, someResults, usable)).toEqual({ error: 'Selecciona el producto correcto y usa “+ Agregar”.' });
    expect(searchEnterOutcome(linterna, products[1], someResults, usable)).toEqual({ add: products[1] });
    expect(searchEnterOutcome(exactMovementMatch(index, '7701234567890'), undefined, [], usable)).toEqual({ add: products[1] });
    expect(searchEnterOutcome(undefined, undefined, [], usable)).toEqual({ error: 'No encontramos ese producto en este tenant.' });
  });
});
