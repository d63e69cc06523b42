import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import { blankCustomerForm } from './customerForm';
import { createCustomer, lookupAcquirer, searchCustomers } from './customerApi';

const invalidated = vi.hoisted(() => [] as string[]);

vi.mock('../../core/api/hostedClient', () => import('../../test-support/fakeHostedClient'));
vi.mock('../../core/config/buildSettings', async (importOriginal) => {
  const original = await importOriginal<typeof import('../../core/config/buildSettings')>();
  return { buildSettings: { ...original.buildSettings, remoteApiBaseUrl: 'http://api.test' } };
});
vi.mock('../../core/api/bootstrapCaches', () => ({ invalidateCommercialBootstrap: (tenantId: string) => invalidated.push(tenantId) }));

const tenantId = 'tenant-demo';
const form = { ...blankCustomerForm, name: 'Ana', documentNumber: '52123456', address: 'Calle 1' };

function answering(status: number, body: unknown) {
  const fetchMock = vi.fn(async (_url: string, _init?: RequestInit) => new Response(JSON.stringify(body), { status }));
  vi.stubGlobal('fetch', fetchMock);
  return fetchMock;
}

beforeEach(() => {
  setHostedSession(fakeSession('user-1'));
  invalidated.length = 0;
});
afterEach(() => vi.unstubAllGlobals());

describe('customer requests', () => {
  it('searches with the trimmed query, URL-encoded', async () => {
    const fetchMock = answering(200, []);
    await searchCustomers('  Ana María & Cía  ', tenantId);
    expect(fetchMock.mock.calls[0][0]).toBe('http://api.test/v1/customers/search?q=Ana%20Mar%C3%ADa%20%26%20C%C3%ADa');
  });

  it('creates a customer with a JSON body, then drops the cached commercial load', async () => {
    const fetchMock = answering(200, { customer: { id: 'c-new', ...form } });
    await expect(createCustomer(form, tenantId)).resolves.toMatchObject({ customer: { id: 'c-new' } });
    const [url, init] = fetchMock.mock.calls[0];
    expect(url).toBe('http://api.test/v1/customers');
    expect(init?.method).toBe('POST');
    expect(new Headers(init?.headers).get('Content-Type')).toBe('application/json');
    expect(JSON.parse(String(init?.body))).toEqual(form);
    expect(invalidated).toEqual([tenantId]);
  });

  it('keeps the cached load when the server refuses the customer', async () => {
    answering(409, { error: { message: 'Ya existe un cliente con esa cédula o NIT.' } });
    await expect(createCustomer(form, tenantId)).rejects.toThrow('Ya existe un cliente con esa cédula o NIT.');
    expect(invalidated).toEqual([]);
  });

  it('looks up the digits as identificationNumber', async () => {
    const fetchMock = answering(200, { status: 'not_found', environment: 'staging_simulation' });
    await lookupAcquirer({ identificationNumber: '900555111' }, tenantId);
    expect(fetchMock.mock.calls[0][0]).toBe('http://api.test/v1/customers/acquirer-lookup');
    expect(JSON.parse(String(fetchMock.mock.calls[0][1]?.body))).toEqual({ identificationNumber: '900555111' });
  });

  it.each([
    ['search', () => searchCustomers('ana', tenantId)],
    ['lookup', () => lookupAcquirer({ identificationNumber: '900555111' }, tenantId)],
    ['creation', () => createCustomer(form, tenantId)],
  ])('offline, the %s fails with the client’s network message', async (_name, call) => {
    vi.stubGlobal('fetch', vi.fn(async () => Promise.reject(new TypeError('Failed to fetch'))));
    await expect(call()).rejects.toThrow('No pudimos conectar con el servidor. Revisa la conexión.');
  });
});
