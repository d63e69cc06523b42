// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { Product } from '../../records/product';
import { barcodeInput, canSaveEdit, initialEditorValue, type ProductEditTarget } from './productEditorRules';

const product: Product = {
  id: 'p',
  name: 'Café molido',
  reference: 'CM',
  barcode: '770123',
  groupId: 'bebidas',
  taxRate: 19,
  salePriceCop: 18_000,
  stock: 3,
  locationStock: {},
  priceLists: [{ priceListId: 'mayorista', priceCop: 15_000 }],
};
const mayorista = { id: 'mayorista', name: 'Mayorista' };

describe('editor save rules', () => {
  it.each<[ProductEditTarget, string, boolean]>([
    [{ kind: 'name', product }, 'Café molido', false],
    [{ kind: 'name', product }, '  Café molido  ', false],
    [{ kind: 'name', product }, ' C ', false],
    [{ kind: 'name', product }, 'x'.repeat(121), false],
    [{ kind: 'name', product }, 'Café tostado', true],
    [{ kind: 'barcode', product }, '', false],
    [{ kind: 'barcode', product }, '770123', false],
    [{ kind: 'barcode', product }, '770124', true],
    [{ kind: 'tax', product }, '19', false],
    [{ kind: 'tax', product }, '5', true],
    [{ kind: 'group', product }, 'bebidas', false],
    [{ kind: 'group', product }, '', true],
    [{ kind: 'price', product, list: mayorista }, '15.000', false],
    [{ kind: 'price', product, list: mayorista }, '0', false],
    [{ kind: 'price', product, list: mayorista }, '12a', false],
    [{ kind: 'price', product, list: mayorista }, '16.500', true],
  ])('%o with %j can be saved: %s', (target, value, expected) => {
    expect(canSaveEdit(target, value)).toBe(expected);
  });

  it('starts a price as grouped money text and a missing group as "Sin grupo"', () => {
    expect(initialEditorValue({ kind: 'price', product, list: mayorista })).toBe('15.000');
    expect(initialEditorValue({ kind: 'group', product: { ...product, groupId: null } })).toBe('');
  });

  it('drops every non-digit of a typed barcode', () => {
    expect(barcodeInput('77-01 2a3')).toBe('770123');
  });
});
