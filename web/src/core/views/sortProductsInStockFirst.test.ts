// @vitest-environment node
import { sortProductsInStockFirst } from './sortProductsInStockFirst';

describe('sortProductsInStockFirst', () => {
  it('puts products with stock first, each part by Spanish name without accents or case', () => {
    const products = [
      { name: 'Árbol de levas', stock: 0 },
      { name: 'zapato', stock: 2 },
      { name: 'Ñame', stock: 1 },
      { name: 'arandela', stock: -1 },
      { name: 'Brocha', stock: 0.001 },
    ];
    const sorted = sortProductsInStockFirst(products).map((product) => product.name);
    expect(sorted).toEqual(['Brocha', 'Ñame', 'zapato', 'arandela', 'Árbol de levas']);
    expect(products[0].name).toBe('Árbol de levas');
  });

  it('keeps names that differ only by accents or case in their order and reads stock through the reader', () => {
    const products = [
      { name: 'Cafe', at: 'a' },
      { name: 'café', at: 'b' },
      { name: 'CAFÉ', at: 'c' },
    ];
    const stock: Record<string, number> = { a: 0, b: 5, c: 0 };
    expect(sortProductsInStockFirst(products, (product) => stock[product.at]).map((product) => product.at)).toEqual([
      'b',
      'a',
      'c',
    ]);
  });
});
