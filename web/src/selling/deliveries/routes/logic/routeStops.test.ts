// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { route } from '../../logic/deliveryFixtures.testing';
import { stopsInOrder, swapStopOrder } from './routeStops';

// Stored out of position order on purpose: every move works on the position order.
const draft = route({
  id: 'r1',
  createdAt: 'a',
  status: 'draft',
  stops: [
    { id: 's3', orderId: 'C', position: 3, outcome: 'pending' },
    { id: 's1', orderId: 'A', position: 1, outcome: 'pending' },
    { id: 's2', orderId: 'B', position: 2, outcome: 'pending' },
  ],
});

describe('moving a stop', () => {
  it.each([
    ['↑ on the second', 1, 'up', ['B', 'A', 'C']],
    ['↑ on the last', 2, 'up', ['A', 'C', 'B']],
    ['↓ on the first', 0, 'down', ['B', 'A', 'C']],
    ['↓ on the second', 1, 'down', ['A', 'C', 'B']],
    ['↑ on the first changes nothing', 0, 'up', ['A', 'B', 'C']],
    ['↓ on the last changes nothing', 2, 'down', ['A', 'B', 'C']],
  ] as const)('%s gives the whole new list', (_case, index, direction, orderIds) => {
    expect(swapStopOrder(draft, index, direction)).toEqual(orderIds);
  });

  it('reads the stops by position without changing the route', () => {
    expect(stopsInOrder(draft).map((stop) => stop.id)).toEqual(['s1', 's2', 's3']);
    swapStopOrder(draft, 1, 'up');
    expect(draft.stops.map((stop) => stop.id)).toEqual(['s3', 's1', 's2']);
  });
});
