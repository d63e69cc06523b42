// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { order, route } from './deliveryFixtures.testing';
import { orderFilterOptions, orderListLabel } from './orderStatus';
import { deliveryBrandName } from './deliveryBrandName';

const invoiced = order({ id: 'o-1', status: 'invoiced', saleNumber: 'REM-000012' });
const stop = (orderId: string, outcome: string, id = `${orderId}-${outcome}`) => ({ id, orderId, position: 1, outcome });

describe('the state label of an order', () => {
  it.each([
    ['draft', order({ id: 'd' }), 'Por preparar'],
    ['prepared', order({ id: 'p', status: 'prepared' }), 'Listo para facturar'],
    ['invoiced', invoiced, 'Facturado REM-000012'],
    ['cancelled', order({ id: 'c', status: 'cancelled' }), 'Cancelado'],
  ])('%s', (_case, listed, label) => {
    expect(orderListLabel(listed, [])).toBe(label);
  });

  it.each([
    ['delivered', [route({ id: 'r1', createdAt: '2026-12-16T10:00:00Z', stops: [stop('o-1', 'delivered')] })], ' · Entregado'],
    [
      'not delivered',
      [route({ id: 'r1', createdAt: '2026-12-16T10:00:00Z', stops: [stop('o-1', 'not_delivered')] })],
      ' · No entregado; pendiente de nueva ruta',
    ],
    ['still pending on its route', [route({ id: 'r1', createdAt: '2026-12-16T10:00:00Z', stops: [stop('o-1', 'pending')] })], ''],
    [
      'the route created last wins, whatever the snapshot order',
      [
        route({ id: 'r2', createdAt: '2026-12-16T12:00:00Z', stops: [stop('o-1', 'delivered')] }),
        route({ id: 'r1', createdAt: '2026-12-15T09:00:00Z', stops: [stop('o-1', 'not_delivered')] }),
      ],
      ' · Entregado',
    ],
    ['stops of other orders do not count', [route({ id: 'r1', createdAt: '2026-12-16T10:00:00Z', stops: [stop('o-2', 'delivered')] })], ''],
  ])('adds the latest outcome when %s', (_case, routes, suffix) => {
    expect(orderListLabel(invoiced, routes)).toBe(`Facturado REM-000012${suffix}`);
  });

  it('offers "Todos" and the four states by their filter labels', () => {
    expect(orderFilterOptions.map((option) => [option.value, option.label])).toEqual([
      ['', 'Todos'],
      ['draft', 'Por preparar'],
      ['prepared', 'Listos para facturar'],
      ['invoiced', 'Facturados'],
      ['cancelled', 'Cancelados'],
    ]);
  });
});

describe('the brand name on labels', () => {
  it.each([
    ['the trade name', { tradeName: 'Tienda Sol', businessName: 'Sol SAS' }, 'Tienda Sol'],
    ['the business name without a trade name', { tradeName: '  ', businessName: 'Sol SAS' }, 'Sol SAS'],
    ['the product name without either', { tradeName: '', businessName: '' }, 'Tendral POS'],
    ['the product name before the profile is read', undefined, 'Tendral POS'],
  ])('%s', (_case, profile, name) => {
    expect(deliveryBrandName(profile)).toBe(name);
  });
});
