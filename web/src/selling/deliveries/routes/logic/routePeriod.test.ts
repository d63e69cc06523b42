// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { route } from '../../logic/deliveryFixtures.testing';
import type { DeliveryRoute } from '../../records/deliveryRoute';
import { routesInPeriod, routesPageSize, selectedRoute, shownRoutes } from './routePeriod';

const dated = (id: string, date: string, createdAt = `${date}T12:00:00.000Z`, number = `RUT-${id}`): DeliveryRoute =>
  route({ id, date, createdAt, number, stops: [] });

const routes = [dated('a', '2026-11-30'), dated('b', '2026-12-01'), dated('c', '2026-12-15'), dated('d', '2026-12-31')];

describe('routes of the period', () => {
  it.each([
    ['no dates', '', '', ['d', 'c', 'b', 'a']],
    ['from only, its day included', '2026-12-01', '', ['d', 'c', 'b']],
    ['to only, its day included', '', '2026-12-15', ['c', 'b', 'a']],
    ['both dates', '2026-12-01', '2026-12-15', ['c', 'b']],
    ['one day', '2026-12-31', '2026-12-31', ['d']],
    ['a period without routes', '2027-01-01', '', []],
  ])('%s', (_case, from, to, ids) => {
    expect(routesInPeriod(routes, { from, to }).map((r) => r.id)).toEqual(ids);
  });

  it('sorts by date, then createdAt, then number, all newest first', () => {
    const sameDay = [
      dated('early', '2026-12-16', '2026-12-16T08:00:00.000Z'),
      dated('late', '2026-12-16', '2026-12-16T17:00:00.000Z'),
      dated('tie-1', '2026-12-16', '2026-12-16T10:00:00.000Z', 'RUT-0001'),
      dated('tie-2', '2026-12-16', '2026-12-16T10:00:00.000Z', 'RUT-0002'),
      dated('older', '2026-12-15', '2026-12-16T23:00:00.000Z'),
    ];
    expect(routesInPeriod(sameDay, { from: '', to: '' }).map((r) => r.id)).toEqual(['late', 'tie-2', 'tie-1', 'early', 'older']);
  });

  it('leaves the snapshot list as it was', () => {
    const snapshot = [...routes];
    routesInPeriod(snapshot, { from: '', to: '' });
    expect(snapshot).toEqual(routes);
  });
});

describe('paging through older routes', () => {
  const many = Array.from({ length: 25 }, (_, i) => dated(`r${i}`, `2026-12-${String(i + 1).padStart(2, '0')}`));
  const period = routesInPeriod(many, { from: '', to: '' });

  it.each([
    [routesPageSize, 10, 15],
    [routesPageSize * 2, 20, 5],
    [routesPageSize * 3, 25, 0],
  ])('showing %i lists %i and offers %i older', (count, shown, hidden) => {
    const page = shownRoutes(period, count);
    expect(page.shown).toHaveLength(shown);
    expect(page.hiddenCount).toBe(hidden);
    expect(page.shown[0].id).toBe('r24');
  });
});

describe('the selected route', () => {
  const period = routesInPeriod(routes, { from: '2026-12-01', to: '' });

  it.each([
    ['the chosen one of the period', 'b', 'b'],
    ['the first of the period when none is chosen', '', 'd'],
    ['the first of the period when the chosen one is outside it', 'a', 'd'],
  ])('is %s', (_case, selectedId, expected) => {
    expect(selectedRoute(period, selectedId)?.id).toBe(expected);
  });

  it('is none in an empty period', () => {
    expect(selectedRoute([], 'b')).toBeUndefined();
  });
});
