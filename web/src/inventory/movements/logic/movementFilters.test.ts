// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { movement } from './movementFixtures.testing';
import { filterMovements, summarizeMovements } from './movementFilters';

const line = (productName: string, productReference: string, barcode: string) => ({
  lineNumber: 1,
  productId: productReference,
  productName,
  productReference,
  barcode,
  quantity: 1,
  unitCostCop: 100,
  totalValueCop: 100,
  beforeStock: 0,
  afterStock: 1,
});

const movements = [
  movement({ number: 'SAL-0003', effectiveDate: '2025-03-10', lines: [line('Café molido 500 g', 'CAF-500', '7701234567890'), line('Queso campesino', 'QUE-KG', '7700000000024')] }),
  movement({ number: 'SAL-0002', effectiveDate: '2025-03-05', lines: [line('Arroz 500 g', 'ARR-500', '7700000000031')] }),
  movement({ number: 'SAL-0001', effectiveDate: '2025-03-01', lines: [line('Linterna LED', 'LIN-LED', '7700000000062')] }),
];
const numbers = (kept: typeof movements) => kept.map((kept) => kept.number);

describe('filterMovements', () => {
  it('keeps the whole movement when one line matches, by barcode', () => {
    const kept = filterMovements(movements, { search: ' 7700000000024 ', dateFrom: '', dateTo: '' });
    expect(numbers(kept)).toEqual(['SAL-0003']);
    expect(kept[0]!.lines).toHaveLength(2);
  });

  it.each([
    ['the number in any case', { search: 'sal-0002' }, ['SAL-0002']],
    ['a name without its accent', { search: 'CAFE' }, ['SAL-0003']],
    ['a reference part', { search: 'led' }, ['SAL-0001']],
    ['both bounds, each included', { dateFrom: '2025-03-01', dateTo: '2025-03-05' }, ['SAL-0002', 'SAL-0001']],
    ['"Desde" after the newest', { dateFrom: '2025-03-11' }, []],
    ['"Hasta" before the oldest', { dateTo: '2025-02-28' }, []],
    ['a search and dates together', { search: 'arroz', dateFrom: '2025-03-06' }, []],
    ['nothing set', {}, ['SAL-0003', 'SAL-0002', 'SAL-0001']],
  ])('by %s', (_case, filter, expected) => {
    expect(numbers(filterMovements(movements, { search: '', dateFrom: '', dateTo: '', ...filter }))).toEqual(expected);
  });
});

describe('summarizeMovements', () => {
  it('counts movements and lines and adds units exactly', () => {
    const summary = summarizeMovements([
      movement({ number: 'a', effectiveDate: '2025-03-01', lineCount: 2, totalQuantity: 0.1, totalValueCop: 500 }),
      movement({ number: 'b', effectiveDate: '2025-03-01', lineCount: 1, totalQuantity: 0.2, totalValueCop: 250 }),
    ]);
    expect(summary).toEqual({ movements: 2, lines: 3, units: 0.3, valueCop: 750 });
  });
});
