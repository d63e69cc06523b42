// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { order, route } from '../../logic/deliveryFixtures.testing';
import { verifiedRoute } from './routeVerification';

describe('checking a route against fresh data before printing', () => {
  const stops = [
    { id: 's1', orderId: 'o1', position: 1, outcome: 'pending' },
    { id: 's2', orderId: 'o2', position: 2, outcome: 'pending' },
  ];
  const fresh = { orders: [order({ id: 'o1' }), order({ id: 'o2' })], routes: [route({ id: 'r1', createdAt: 'a', stops })] };
  const refusal = 'No pudimos verificar todas las entregas. Actualiza la ruta antes de imprimir.';

  it('hands back the fresh route when every stop has its order', () => {
    expect(verifiedRoute(fresh, 'r1')).toBe(fresh.routes[0]);
  });

  it.each([
    ['the route vanished', { ...fresh, routes: [] }],
    ['a stop names a missing order', { ...fresh, orders: [order({ id: 'o1' })] }],
  ])('refuses when %s', (_case, snapshot) => {
    expect(() => verifiedRoute(snapshot, 'r1')).toThrow(refusal);
  });
});
