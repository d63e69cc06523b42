import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSession, setHostedSession } from '../../../test-support/fakeHostedClient';
import type { SaveDeliveryOrderRequest } from '../records/deliveryOrder';
import {
  cancelDeliveryOrder,
  createDeliveryRoute,
  dispatchDeliveryRoute,
  loadDeliveries,
  prepareDeliveryOrder,
  recordStopOutcome,
  reopenDeliveryOrder,
  reorderRouteStops,
  saveDeliveryOrder,
} from './deliveriesApi';

const effects = vi.hoisted(() => ({ log: [] as string[] }));

vi.mock('../../../core/api/hostedClient', () => import('../../../test-support/fakeHostedClient'));
vi.mock('../../../core/config/buildSettings', async (importOriginal) => {
  const original = await importOriginal<typeof import('../../../core/config/buildSettings')>();
  return { buildSettings: { ...original.buildSettings, remoteApiBaseUrl: 'http://api.test' } };
});
vi.mock('../../../core/api/bootstrapCaches', () => ({
  invalidateCommercialBootstrap: () => effects.log.push('commercial'),
  invalidateInventoryBootstrap: () => effects.log.push('inventory'),
}));
vi.mock('../../../core/bus/dataChangeBus', () => ({
  publishDataChange: () => effects.log.push('publish'),
}));

const tenantId = 'tenant-demo';
const request: SaveDeliveryOrderRequest = {
  orderId: 'order-1',
  customerId: 'customer-1',
  branchId: 'branch-1',
  locationId: 'location-1',
  address: ' Calle 10 # 4-20 ',
  city: '',
  deliveryDate: '2026-12-16',
  notes: 'Tocar el timbre',
  lines: [
    {
      lineId: 'line-1',
      productId: 'p-1',
      productName: 'Arroz',
      quantity: 2,
      priceListId: 'list-1',
      unitPriceCop: 1_050,
      discountPercent: 33,
    },
  ],
};

function answering(status: number, body: unknown) {
  const fetchMock = vi.fn(async (_url: string, _init?: RequestInit) => new Response(JSON.stringify(body), { status }));
  vi.stubGlobal('fetch', fetchMock);
  return fetchMock;
}

beforeEach(() => {
  setHostedSession(fakeSession('owner-1'));
  effects.log.length = 0;
});
afterEach(() => vi.unstubAllGlobals());

describe('order writes', () => {
  it.each([
    ['save', () => saveDeliveryOrder(request, tenantId), 'http://api.test/v1/deliveries/orders', JSON.stringify(request)],
    [
      'prepare',
      () => prepareDeliveryOrder('order/1', [{ number: 1, contents: [{ lineId: 'line-1', quantity: 2 }] }], tenantId),
      'http://api.test/v1/deliveries/orders/order%2F1/prepare',
      '{"packages":[{"number":1,"contents":[{"lineId":"line-1","quantity":2}]}]}',
    ],
    ['reopen', () => reopenDeliveryOrder('order-1', tenantId), 'http://api.test/v1/deliveries/orders/order-1/reopen', '{}'],
    ['cancel', () => cancelDeliveryOrder('order-1', tenantId), 'http://api.test/v1/deliveries/orders/order-1/cancel', '{}'],
    [
      'create route',
      () => createDeliveryRoute({ routeId: 'route-1', date: '2026-12-16', driver: 'Luis', orderIds: ['order-b', 'order-a'] }, tenantId),
      'http://api.test/v1/deliveries/routes',
      '{"routeId":"route-1","date":"2026-12-16","driver":"Luis","orderIds":["order-b","order-a"]}',
    ],
    [
      'reorder stops',
      () => reorderRouteStops('route/1', ['order-a', 'order-b'], tenantId),
      'http://api.test/v1/deliveries/routes/route%2F1/order',
      '{"orderIds":["order-a","order-b"]}',
    ],
    ['dispatch route', () => dispatchDeliveryRoute('route-1', tenantId), 'http://api.test/v1/deliveries/routes/route-1/dispatch', '{}'],
    [
      'record an outcome with an empty novelty',
      () => recordStopOutcome('stop-1', 'not_delivered', '', tenantId),
      'http://api.test/v1/deliveries/stops/stop-1/outcome',
      '{"outcome":"not_delivered","novelty":""}',
    ],
  ])('%s posts its JSON body to its path and touches no cache or bus', async (_name, write, url, body) => {
    const fetchMock = answering(200, { ok: true });
    await write();
    const [sentUrl, init] = fetchMock.mock.calls[0];
    expect(sentUrl).toBe(url);
    expect(init?.method).toBe('POST');
    expect(new Headers(init?.headers).get('Content-Type')).toBe('application/json');
    expect(new Headers(init?.headers).get('x-tenant-id')).toBe(tenantId);
    expect(init?.body).toBe(body);
    expect(effects.log).toEqual([]);
  });

  it('passes the server refusal on with its message', async () => {
    answering(409, { error: { message: 'Este pedido ya no se puede editar.' } });
    await expect(saveDeliveryOrder(request, tenantId)).rejects.toMatchObject({
      status: 409,
      message: 'Este pedido ya no se puede editar.',
    });
  });
});

describe('route creation', () => {
  it('hands back the created route, whose id the view selects', async () => {
    answering(200, { route: { id: 'route-1', number: 'RUT-1', date: '2026-12-16', driver: 'Luis', status: 'draft', createdAt: 'x', stops: [] } });
    await expect(
      createDeliveryRoute({ routeId: 'route-1', date: '2026-12-16', driver: 'Luis', orderIds: ['order-a'] }, tenantId),
    ).resolves.toMatchObject({ id: 'route-1' });
  });
});

describe('loading the snapshot', () => {
  it('reads orders and routes from GET /v1/deliveries', async () => {
    const fetchMock = answering(200, { orders: [], routes: [] });
    await expect(loadDeliveries(tenantId)).resolves.toEqual({ orders: [], routes: [] });
    expect(fetchMock.mock.calls[0][0]).toBe('http://api.test/v1/deliveries');
    expect(fetchMock.mock.calls[0][1]?.method ?? 'GET').toBe('GET');
  });
});
