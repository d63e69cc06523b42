// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { InventoryMovement } from '../../records/inventoryMovement';
import type { PriceList, Product } from '../../records/product';
import { belowCostIds, catalogueCounts, filterCatalogue, searchKeys } from './catalogueFilter';
import { expiringProductIds, markupKind, markupPercent, markupText, priceForList, rowState } from './catalogueState';

function product(id: string, fields: Partial<Product> = {}): Product {
  return { id, name: id, reference: '', barcode: '', taxRate: 19, salePriceCop: 1000, stock: 1, locationStock: {}, priceLists: [], ...fields };
}

const defaultList: PriceList = { id: 'general', name: 'General', isDefault: true };
const wholesale: PriceList = { id: 'mayorista', name: 'Mayorista' };

describe('row state and counts', () => {
  const cases = [
    { stock: 0, threshold: 10, label: 'Agotado', outOfStock: 1, toReorder: 0 },
    { stock: 5, threshold: 5, label: 'Para pedir', outOfStock: 0, toReorder: 1 },
    { stock: -2, threshold: 5, label: 'Para pedir', outOfStock: 0, toReorder: 0 },
    { stock: 6, threshold: 5, label: 'Disponible', outOfStock: 0, toReorder: 0 },
  ];
  it.each(cases)('stock $stock with threshold $threshold', ({ stock, threshold, label, outOfStock, toReorder }) => {
    const item = product('p', { stock, lowStockThreshold: threshold });
    expect(rowState(item, new Set()).label).toBe(label);
    const counts = catalogueCounts([item], new Set(), new Set());
    expect(counts).toMatchObject({ outOfStock, toReorder });
  });

  it('puts an expiring product ahead of its stock state', () => {
    expect(rowState(product('p', { stock: 0 }), new Set(['p']))).toEqual({ label: 'Por vencer', kind: 'expiring' });
  });

  it('counts the whole catalogue whatever the filters list', () => {
    const products = [product('a', { stock: 2, costPriceCop: 1500.4 }), product('b', { stock: 0.5, costPriceCop: 1001 })];
    const listed = filterCatalogue(products, { search: 'zzz', groupId: 'all', state: 'all' }, { expiring: new Set(), belowCost: new Set(), keys: searchKeys(products) });
    expect(listed).toEqual([]);
    expect(catalogueCounts(products, new Set(), new Set()).valueAtCostCop).toBe(3501);
  });
});

describe('filtering', () => {
  const products = [
    product('cafe', { name: 'Café molido', reference: 'CM-1', stock: 0, groupId: 'bebidas' }),
    product('azucar', { name: 'Azúcar', barcode: '7701234', stock: 4, lowStockThreshold: 5 }),
    product('arroz', { name: 'Arroz', stock: 50, groupId: 'bebidas' }),
  ];
  const context = { expiring: new Set<string>(), belowCost: new Set<string>(), keys: searchKeys(products) };
  it.each([
    [{ search: ' CAFE ', groupId: 'all', state: 'all' }, ['cafe']],
    [{ search: '7701', groupId: 'all', state: 'all' }, ['azucar']],
    [{ search: 'cm-1', groupId: 'all', state: 'all' }, ['cafe']],
    [{ search: '', groupId: 'bebidas', state: 'all' }, ['arroz', 'cafe']],
    [{ search: '', groupId: 'all', state: 'low' }, ['azucar']],
    [{ search: '', groupId: 'all', state: 'empty' }, ['cafe']],
    [{ search: '', groupId: 'all', state: 'all' }, ['arroz', 'azucar', 'cafe']],
  ] as const)('%j lists %j in stock first', (filters, ids) => {
    expect(filterCatalogue(products, filters, context).map((item) => item.id)).toEqual(ids);
  });

  it('keeps products named alike in the catalogue order, whatever narrows them', () => {
    const alike = [product('b', { name: 'pan' }), product('x', { name: 'Queso', stock: 0 }), product('a', { name: 'Pán' }), product('c', { name: 'PAN' })];
    const keys = searchKeys(alike);
    for (const search of ['', 'pan', 'PÁN']) {
      expect(filterCatalogue(alike, { search, groupId: 'all', state: 'all' }, { ...context, keys }).map((item) => item.id)).toEqual(search ? ['b', 'a', 'c'] : ['b', 'a', 'c', 'x']);
    }
  });
});

describe('priceForList', () => {
  const item = product('p', { salePriceCop: 5000, costPriceCop: 3000, priceLists: [] });
  it('reads the sale price in the default list and 0 elsewhere, without making the product below cost', () => {
    expect(priceForList(item, defaultList)).toBe(5000);
    expect(priceForList(item, wholesale)).toBe(0);
    expect(markupText(markupPercent(priceForList(item, wholesale), item.costPriceCop))).toBe('—');
    expect(belowCostIds([item], [defaultList, wholesale]).size).toBe(0);
  });
  it('uses the own price of a list, which makes the product below cost when under the cost', () => {
    const cheap = { ...item, priceLists: [{ priceListId: 'mayorista', priceCop: 2500 }] };
    expect(priceForList(cheap, wholesale)).toBe(2500);
    expect(belowCostIds([cheap], [defaultList, wholesale])).toEqual(new Set(['p']));
  });
});

describe('R/C', () => {
  it.each([
    [12_500, 10_000, '25.0%', 'positive'],
    [11_499, 10_000, '15.0%', 'warning'],
    [9_000, 10_000, '-10.0%', 'negative'],
    [9_000, 0, '—', 'none'],
  ])('%i on a cost of %i reads %s (%s)', (price, cost, text, kind) => {
    const markup = markupPercent(price, cost);
    expect(markupText(markup)).toBe(text);
    expect(markupKind(markup)).toBe(kind);
  });
});

describe('expiringProductIds', () => {
  const now = new Date('2026-03-01T23:30:00Z');
  function entry(expiresOn: string, kind: InventoryMovement['kind'] = 'entry'): InventoryMovement {
    return { kind, lines: [{ productId: expiresOn, expiresOn }] } as unknown as InventoryMovement;
  }
  it.each([
    ['2026-03-31', true],
    ['2026-04-01', false],
    ['2026-03-01', true],
    ['2026-02-28', false],
  ])('a lot expiring on %s counts: %s', (date, expected) => {
    expect(expiringProductIds([entry(date)], now).has(date)).toBe(expected);
  });
  it('ignores exits', () => {
    expect(expiringProductIds([entry('2026-03-10', 'exit')], now).size).toBe(0);
  });
});
