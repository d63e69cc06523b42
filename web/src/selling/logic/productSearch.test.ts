// @vitest-environment node
import { availableStockReader } from './availableStock';
import { buildProductSearchIndex, findExactProductMatch, searchProducts } from './productSearch';
import { bodega, cable, cartLine, product } from './saleFixtures.testing';

const stocked = (name: string, units: number, codes: { reference?: string; barcode?: string } = {}) =>
  product({ id: name, name, locationStock: { [bodega]: units }, ...codes });

describe('searchProducts', () => {
  const catalogue = [
    stocked('Tornillo 10', 0),
    stocked('tornillo 02', 5),
    stocked('Tornillo 01', 5),
    stocked('Tornillo 09', 0),
    stocked('Tornillo 03', 5),
    stocked('Tornillo 08', 0),
    stocked('Tornillo 04', 5),
    stocked('Tuerca', 5, { reference: 'TOR-X' }),
    stocked('Café molido', 5, { barcode: '7701234567890' }),
  ];
  const index = buildProductSearchIndex(catalogue);
  const names = (text: string, cart = [cartLine(catalogue[4], 5)]) =>
    searchProducts(index, text, availableStockReader(bodega, cart)).map((result) => result.product.name);

  it('gives 7 results, those with stock available first, each part by name', () => {
    // Tornillo 03 has its 5 units in the cart: nothing available.
    expect(names('  TORN ')).toEqual([
      'Tornillo 01',
      'tornillo 02',
      'Tornillo 04',
      'Tornillo 03',
      'Tornillo 08',
      'Tornillo 09',
      'Tornillo 10',
    ]);
  });

  it('finds by reference and barcode, in lower case and without folding accents', () => {
    expect(names('tor-x')).toEqual(['Tuerca']);
    expect(names('012345')).toEqual(['Café molido']);
    expect(names('café')).toEqual(['Café molido']);
    expect(names('cafe')).toEqual([]);
  });

  it('needs 2 characters', () => {
    expect(names('t')).toEqual([]);
    expect(names(' t ')).toEqual([]);
  });

  it('marks a product with nothing available disabled, and offers what the cart leaves', () => {
    const cableIndex = buildProductSearchIndex([cable]);
    const [withRoom] = searchProducts(cableIndex, 'cable', availableStockReader(bodega, [cartLine(cable, 2)]));
    expect(withRoom).toMatchObject({ available: 0.5, disabled: false });
    const [full] = searchProducts(cableIndex, 'cable', availableStockReader(bodega, [cartLine(cable, 2.5)]));
    expect(full).toMatchObject({ available: 0, disabled: true });
    const [elsewhere] = searchProducts(cableIndex, 'cable', availableStockReader('bodega-auxiliar', []));
    expect(elsewhere.disabled).toBe(true);
  });

  it('keeps the in-stock-first order of the whole catalogue when many match', () => {
    const many = Array.from({ length: 300 }, (_, at) => stocked(`Producto ${String(at).padStart(3, '0')}`, at % 3 === 0 ? 1 : 0));
    const manyIndex = buildProductSearchIndex([...many].reverse());
    const availableOf = availableStockReader(bodega, []);
    const expected = [...many]
      .sort((left, right) => Number(availableOf(right) > 0) - Number(availableOf(left) > 0) || left.name.localeCompare(right.name))
      .slice(0, 7)
      .map((entry) => entry.name);
    expect(searchProducts(manyIndex, 'producto', availableOf).map((result) => result.product.name)).toEqual(expected);
  });
});

describe('findExactProductMatch', () => {
  const noCodes = stocked('Sin código', 5);
  const index = buildProductSearchIndex([noCodes, stocked('Tuerca', 5, { reference: 'TOR-X', barcode: '7700000000062' })]);

  it.each([
    ['7700000000062', 'Tuerca'],
    [' tor-x ', 'Tuerca'],
    ['TOR', undefined],
    ['tuerca', undefined],
    // A product without barcode or reference is never the match of an empty field.
    ['', undefined],
    ['   ', undefined],
  ])('%j → %s', (query, name) => {
    expect(findExactProductMatch(index, query)?.name).toBe(name);
  });
});
