// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { PurchasingProduct } from '../records/purchasingBootstrap';
import type { Supplier } from '../records/supplier';
import { buildPurchaseProductIndex, moveHighlight, productForEnter, searchPurchaseProducts } from './productSearch';
import { filterSuppliers } from './supplierSearch';

const product = (id: string, name: string, reference: string | null, barcode: string | null = null): PurchasingProduct => ({ id, name, reference, barcode, costPriceCop: 1_000 });

const catalogue = [
  product('cafe', 'Café molido 500 g', 'CAF-500', '7701234567890'),
  product('cafe-grano', 'Café en grano 1 kg', 'CAF-1000'),
  product('panela', 'Panela de caña', null, null),
  product('azucar', 'Azúcar blanca', 'AZU-01', 'CAF-500X'),
  product('cafetera', 'Cafetera ÉLITE', 'ELI-1'),
  ...Array.from({ length: 10 }, (_, at) => product(`tornillo-${at}`, `Tornillo ${at}`, `TOR-${at}`)),
];
const index = buildPurchaseProductIndex(catalogue);
const ids = (query: string) => searchPurchaseProducts(index, query).map((found) => found.id);

describe('the purchase product search', () => {
  it.each([
    { query: '  CAFÉ ', expected: ['cafe', 'cafe-grano'] },
    { query: 'cafe', expected: ['cafetera'] },
    { query: 'élite', expected: ['cafetera'] },
    { query: 'caf-5', expected: ['cafe', 'azucar'] },
    { query: '7701234', expected: ['cafe'] },
    { query: 'null', expected: [] },
    { query: '   ', expected: [] },
  ])('$query finds $expected', ({ query, expected }) => {
    expect(ids(query)).toEqual(expected);
  });

  it('keeps the bootstrap order and stops at 8 matches', () => {
    expect(ids('tornillo')).toEqual(Array.from({ length: 8 }, (_, at) => `tornillo-${at}`));
  });

  it('takes on Enter the product whose code is the query as typed, else the highlighted match', () => {
    const matches = searchPurchaseProducts(index, 'CAF-500');
    expect(productForEnter(index, ' CAF-500 ', matches, 1)?.id).toBe('cafe');
    expect(productForEnter(index, 'CAF-500X', matches, 0)?.id).toBe('azucar');
    expect(productForEnter(index, 'caf-500', matches, 1)?.id).toBe('azucar');
    expect(productForEnter(index, 'zzz', [], 0)).toBeUndefined();
  });

  it('walks the highlight round and round', () => {
    expect([moveHighlight(2, 3, 1), moveHighlight(0, 3, -1), moveHighlight(1, 3, 1), moveHighlight(0, 0, 1)]).toEqual([0, 2, 2, 0]);
  });
});

describe('the supplier filter', () => {
  const suppliers: Supplier[] = [
    { id: 'tostadores', name: 'Tostadores del Valle S.A.S.', identificationNumber: '900777222' },
    { id: 'electricos', name: 'Eléctricos Andes', identificationNumber: '79555444' },
  ];
  it.each([
    { text: '', expected: ['tostadores', 'electricos'] },
    { text: ' ELÉC ', expected: ['electricos'] },
    { text: 'electricos', expected: [] },
    { text: 'valle s.a.s. 9007', expected: ['tostadores'] },
  ])('$text keeps $expected', ({ text, expected }) => {
    expect(filterSuppliers(suppliers, text).map((supplier) => supplier.id)).toEqual(expected);
  });
});
