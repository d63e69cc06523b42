// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { order, route } from '../../logic/deliveryFixtures.testing';
import type { DeliveryOrder } from '../../records/deliveryOrder';
import { ordersOfferedForNewRoute } from './routeCandidates';

const invoiced = (id: string): DeliveryOrder => order({ id, status: 'invoiced', saleNumber: `REM-${id}` });
const stop = (orderId: string, outcome: string) => ({ id: `stop-${orderId}`, orderId, position: 1, outcome });

describe('orders offered for a new route', () => {
  it.each([
    ['on no route', undefined, undefined, true],
    ['pending on a draft route', 'draft', 'pending', false],
    ['pending on a dispatched route', 'dispatched', 'pending', false],
    ['not delivered on a dispatched route', 'dispatched', 'not_delivered', false],
    ['not delivered on a completed route', 'completed', 'not_delivered', true],
    ['delivered on a completed route', 'completed', 'delivered', false],
    ['delivered on a dispatched route', 'dispatched', 'delivered', false],
  ])('an invoiced order %s: offered %s', (_case, status, outcome, offered) => {
    const routes = status && outcome ? [route({ id: 'r1', createdAt: 'a', status, stops: [stop('o1', outcome)] })] : [];
    expect(ordersOfferedForNewRoute([invoiced('o1')], routes).map((o) => o.id)).toEqual(offered ? ['o1'] : []);
  });

  it('keeps an order off when it was not delivered once but sits on a later open route', () => {
    const routes = [
      route({ id: 'r1', createdAt: 'a', status: 'completed', stops: [stop('o1', 'not_delivered')] }),
      route({ id: 'r2', createdAt: 'b', status: 'draft', stops: [stop('o1', 'pending')] }),
    ];
    expect(ordersOfferedForNewRoute([invoiced('o1')], routes)).toEqual([]);
  });

  it('offers only invoiced orders, in snapshot order', () => {
    const orders = [
      invoiced('o3'),
      order({ id: 'o2', status: 'prepared' }),
      order({ id: 'o4', status: 'cancelled' }),
      order({ id: 'o5', status: 'draft' }),
      invoiced('o1'),
    ];
    expect(ordersOfferedForNewRoute(orders, []).map((o) => o.id)).toEqual(['o3', 'o1']);
  });
});
