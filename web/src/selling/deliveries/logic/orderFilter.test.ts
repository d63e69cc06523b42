// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { order } from './deliveryFixtures.testing';
import { filterAndSortOrders, preparedSelection, type OrderFilters } from './orderFilter';

const today = '2026-12-16';
const everything: OrderFilters = { status: '', from: '', to: '' };

const orders = [
  order({ id: 'invoiced-today', status: 'invoiced', deliveryDate: today }),
  order({ id: 'prepared-yesterday', status: 'prepared', deliveryDate: '2026-12-15' }),
  order({ id: 'draft-today-late', deliveryDate: today, createdAt: '2026-12-16T15:00:00.000Z' }),
  order({ id: 'cancelled-today', status: 'cancelled', deliveryDate: today }),
  order({ id: 'draft-tomorrow', deliveryDate: '2026-12-17' }),
  order({ id: 'draft-today-early', deliveryDate: today, createdAt: '2026-12-16T13:00:00.000Z' }),
  order({ id: 'draft-yesterday', deliveryDate: '2026-12-15' }),
  order({ id: 'prepared-today', status: 'prepared', deliveryDate: today }),
];

const ids = (filters: OrderFilters) => filterAndSortOrders(orders, filters).map((listed) => listed.id);

describe('the orders list', () => {
  it('puts every draft first, late ones before today, the older createdAt first within a day', () => {
    expect(ids(everything)).toEqual([
      'draft-yesterday',
      'draft-today-early',
      'draft-today-late',
      'draft-tomorrow',
      'prepared-yesterday',
      'prepared-today',
      'invoiced-today',
      'cancelled-today',
    ]);
  });

  it.each<[string, OrderFilters, string[]]>([
    [
      "today's deliveries",
      { status: '', from: today, to: today },
      ['draft-today-early', 'draft-today-late', 'prepared-today', 'invoiced-today', 'cancelled-today'],
    ],
    ['one state', { status: 'prepared', from: '', to: '' }, ['prepared-yesterday', 'prepared-today']],
    ['from a date on', { status: 'draft', from: today, to: '' }, ['draft-today-early', 'draft-today-late', 'draft-tomorrow']],
    ['up to a date', { status: 'draft', from: '', to: '2026-12-15' }, ['draft-yesterday']],
    ['a range with nothing in it', { status: '', from: '2027-01-01', to: '2027-01-31' }, []],
  ])('filters %s', (_case, filters, expected) => {
    expect(ids(filters)).toEqual(expected);
  });

  it('breaks a full tie on the number', () => {
    const tied = [order({ id: 'b', number: 'PED-0002' }), order({ id: 'a', number: 'PED-0001' })];
    expect(filterAndSortOrders(tied, everything).map((listed) => listed.number)).toEqual(['PED-0001', 'PED-0002']);
  });

  it('leaves the snapshot as it was', () => {
    const before = orders.map((listed) => listed.id);
    filterAndSortOrders(orders, everything);
    expect(orders.map((listed) => listed.id)).toEqual(before);
  });
});

describe('the batch selection', () => {
  it('keeps the selected orders still prepared, in snapshot order, whatever the ticking order', () => {
    const selected = ['prepared-today', 'draft-today-late', 'prepared-yesterday', 'gone'];
    expect(preparedSelection(orders, selected).map((picked) => picked.id)).toEqual(['prepared-yesterday', 'prepared-today']);
  });
});
