import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import type { CreateProductRequest } from '../records/product';
import { createPriceList, createProductGroup, listProductGroups } from './catalogRequests';
import { createProduct } from './createProduct';

const calls = vi.hoisted(() => ({ invalidated: [] as string[], announced: [] as string[][], accessResets: 0 }));

vi.mock('../../core/api/hostedClient', () => import('../../test-support/fakeHostedClient'));
vi.mock('../../core/config/buildSettings', async (importOriginal) => {
  const original = await importOriginal<typeof import('../../core/config/buildSettings')>();
  return { buildSettings: { ...original.buildSettings, remoteApiBaseUrl: 'http://api.test' } };
});
vi.mock('../../core/api/bootstrapCaches', () => ({ invalidateInventoryBootstrap: (tenantId: string) => calls.invalidated.push(tenantId) }));
vi.mock('../../core/bus/dataChangeBus', () => ({
  publishDataChange: (_tenantId: string, topics: string[]) => calls.announced.push(topics),
}));
vi.mock('../../core/api/apiAccess', async (importOriginal) => ({
  ...(await importOriginal<typeof import('../../core/api/apiAccess')>()),
  resetApiAccess: async () => {
    calls.accessResets += 1;
  },
}));

const tenantId = 'tenant-demo';
const request: CreateProductRequest = {
  costPriceCop: 5_950,
  costPriceIncludesTax: true,
  lowStockThreshold: 10,
  name: 'Chorizo',
  priceLists: [],
  salePriceCop: 11_900,
  salePriceIncludesTax: true,
  taxRate: 19,
};

function answering(status: number, body: string) {
  const fetchMock = vi.fn(async (_url: string, _init?: RequestInit) => new Response(body, { status }));
  vi.stubGlobal('fetch', fetchMock);
  return fetchMock;
}

beforeEach(() => {
  setHostedSession(fakeSession('user-1', 'access-1'));
  calls.invalidated.length = 0;
  calls.accessResets = 0;
  calls.announced.length = 0;
});
afterEach(() => vi.unstubAllGlobals());

describe('createProduct', () => {
  it('posts the request with the bearer token and the tenant, then drops the cached inventory and announces it', async () => {
    const fetchMock = answering(200, JSON.stringify({ product: { id: 'p-new', reference: 'PRD-000001', barcode: '2000000000015' } }));
    await expect(createProduct(request, tenantId)).resolves.toMatchObject({ product: { reference: 'PRD-000001' } });
    const [url, init] = fetchMock.mock.calls[0];
    expect(url).toBe('http://api.test/v1/products');
    expect(init?.method).toBe('POST');
    const headers = new Headers(init?.headers);
    expect([headers.get('Authorization'), headers.get('Content-Type'), headers.get('x-tenant-id')]).toEqual([
      'Bearer access-1',
      'application/json',
      tenantId,
    ]);
    expect(JSON.parse(String(init?.body))).toEqual(request);
    expect(calls.invalidated).toEqual([tenantId]);
    expect(calls.announced).toEqual([['products', 'inventory']]);
  });

  it.each([
    ['a refusal with its sentence', 409, JSON.stringify({ error: { message: 'Ya existe un producto con el código de barras 1.' } }), 'Ya existe un producto con el código de barras 1.'],
    ['a refusal without one', 500, JSON.stringify({}), 'No pudimos guardar el producto. Intenta nuevamente.'],
    ['a success without the product', 200, JSON.stringify({ ok: true }), 'No pudimos guardar el producto. Intenta nuevamente.'],
  ])('fails on %s, changing nothing', async (_case, status, body, message) => {
    answering(status, body);
    await expect(createProduct(request, tenantId)).rejects.toThrow(message);
    expect(calls.invalidated).toEqual([]);
    expect(calls.announced).toEqual([]);
  });

  it('is not the gateway: a 403 leaves the access as it is, and a dead connection keeps its own words', async () => {
    answering(403, JSON.stringify({ error: { message: 'Solo Dirección puede administrar productos.' } }));
    await expect(createProduct(request, tenantId)).rejects.toThrow('Solo Dirección puede administrar productos.');
    expect(calls.accessResets).toBe(0);

    vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(new TypeError('Failed to fetch'))));
    await expect(createProduct(request, tenantId)).rejects.toThrow('Failed to fetch');
  });

  it('fails with the parser\'s text on an answer that is not JSON', async () => {
    answering(502, '<html>Bad gateway</html>');
    await expect(createProduct(request, tenantId)).rejects.toThrow(SyntaxError);
  });

  it('asks for a sign-in or a tenant before sending anything', async () => {
    const fetchMock = answering(200, '{}');
    await expect(createProduct(request, '')).rejects.toThrow('La conexión segura del negocio todavía no está configurada en este ambiente.');
    setHostedSession(null);
    await expect(createProduct(request, tenantId)).rejects.toThrow('Inicia sesión antes de guardar productos.');
    expect(fetchMock).not.toHaveBeenCalled();
  });
});

describe('new groups and price lists', () => {
  it.each([
    ['a group', () => createProductGroup('Chorizos', tenantId), '/v1/product-groups', { group: { id: 'g1', name: 'Chorizos' } }, ['product-groups', 'inventory']],
    ['a price list', () => createPriceList('Por mayor', tenantId), '/v1/price-lists', { priceList: { id: 'l1', name: 'Por mayor' } }, ['price-lists', 'products', 'inventory']],
  ] as const)('%s is posted with its name only, then the inventory is dropped and announced', async (_case, create, path, answer, topics) => {
    const fetchMock = answering(200, JSON.stringify(answer));
    await expect(create()).resolves.toEqual(Object.values(answer)[0]);
    expect(fetchMock.mock.calls[0][0]).toBe(`http://api.test${path}`);
    expect(Object.keys(JSON.parse(String(fetchMock.mock.calls[0][1]?.body)))).toEqual(['name']);
    expect(calls.invalidated).toEqual([tenantId]);
    expect(calls.announced).toEqual([topics]);
  });

  it('reads a missing group list as empty', async () => {
    answering(200, JSON.stringify({}));
    await expect(listProductGroups(tenantId)).resolves.toEqual([]);
  });
});
