// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { product } from '../../movements/logic/movementFixtures.testing';
import { filterTransfers } from './transferFilters';
import type { InventoryTransfer } from './transferRecords';

function transfer(number: number, createdAt: string, overrides: Partial<InventoryTransfer> = {}): InventoryTransfer {
  return {
    id: `t${number}`,
    number,
    created_at: createdAt,
    origin_name: 'Bodega principal',
    destination_name: 'Bodega auxiliar',
    note: null,
    created_by: 'Ana',
    lines: [{ productId: 'cafe', productName: 'Café molido', quantity: 1, originBefore: 5, originAfter: 4, destinationBefore: 0, destinationAfter: 1 }],
    ...overrides,
  };
}

const products = [product({ id: 'cafe', name: 'Café molido', reference: 'CAF-01', barcode: '7701234567890' })];
// 23:30 in Bogota (UTC−5) on the 5th is already the 6th in UTC.
const lateOnTheFifth = transfer(1, '2026-03-06T04:30:00.000Z');
const onTheSixth = transfer(2, '2026-03-06T15:00:00.000Z', { note: 'Reposición vitrina' });
const all = [onTheSixth, lateOnTheFifth];

describe('filterTransfers', () => {
  it.each<[string, { search?: string; dateFrom?: string; dateTo?: string }, number[]]>([
    ['23:30 Bogota on the 5th belongs to the 5th', { dateFrom: '2026-03-05', dateTo: '2026-03-05' }, [1]],
    ['from the 6th', { dateFrom: '2026-03-06' }, [2]],
    ['no filter', {}, [2, 1]],
    ['the number', { search: 'trs-000002' }, [2]],
    ['the note without accents', { search: 'reposicion' }, [2]],
    ['a product reference from the catalogue', { search: 'caf-01' }, [2, 1]],
    ['a barcode', { search: '7701234567890' }, [2, 1]],
    ['nothing matching', { search: 'tornillo' }, []],
  ])('%s', (_, filter, numbers) => {
    const found = filterTransfers(all, { search: '', dateFrom: '', dateTo: '', ...filter }, products);
    expect(found.map((item) => item.number)).toEqual(numbers);
  });
});
