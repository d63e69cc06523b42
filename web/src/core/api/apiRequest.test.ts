import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import { installFakeDesktop, removeFakeDesktop } from '../../test-support/fakeDesktop';
import { setOfflineUnlocked } from '../desktop/desktopBridge';
import { rememberGrantScope } from '../desktop/offlineGrantScope';
import * as access from './apiAccess';
import { ApiNetworkError, ApiResponseError, isRetryableApiError } from './apiErrors';
import { apiRequest } from './apiRequest';

vi.mock('./hostedClient', () => import('../../test-support/fakeHostedClient'));

const tenantId = 'tenant-a';

function answer(status: number, text: string) {
  return vi.fn(async () => new Response(text, { status }));
}

beforeEach(() => setHostedSession(fakeSession('user-1')));
afterEach(() => {
  vi.unstubAllGlobals();
  removeFakeDesktop();
  sessionStorage.clear();
});

describe('apiRequest answers', () => {
  const cases: { name: string; status: number; body: string; expected: unknown }[] = [
    { name: '200 object', status: 200, body: '{"ok":true}', expected: { ok: true } },
    { name: '201 list', status: 201, body: '[1]', expected: [1] },
    { name: '200 true', status: 200, body: 'true', expected: true },
    { name: '200 empty body', status: 200, body: '', expected: new Error('El servidor no devolvió una respuesta válida.') },
    { name: '200 null', status: 200, body: 'null', expected: new Error('El servidor no devolvió una respuesta válida.') },
    { name: '200 false', status: 200, body: 'false', expected: new Error('El servidor no devolvió una respuesta válida.') },
    { name: '200 zero', status: 200, body: '0', expected: new Error('El servidor no devolvió una respuesta válida.') },
    { name: '200 empty text', status: 200, body: '""', expected: new Error('El servidor no devolvió una respuesta válida.') },
    { name: '200 not JSON', status: 200, body: '<html>', expected: new Error('El servidor no devolvió una respuesta válida.') },
    { name: '409 with message', status: 409, body: '{"error":{"message":"Ya existe."}}', expected: new ApiResponseError(409, 'Ya existe.') },
    { name: '500 not JSON', status: 500, body: 'boom', expected: new ApiResponseError(500, 'No pudimos completar la operación. Intenta nuevamente.') },
    { name: '422 bare number', status: 422, body: '7', expected: new ApiResponseError(422, 'No pudimos completar la operación. Intenta nuevamente.') },
    { name: '400 bare text', status: 400, body: '"mal"', expected: new ApiResponseError(400, 'No pudimos completar la operación. Intenta nuevamente.') },
    { name: '400 error without message', status: 400, body: '{"error":{}}', expected: new ApiResponseError(400, 'No pudimos completar la operación. Intenta nuevamente.') },
    { name: '400 empty message', status: 400, body: '{"error":{"message":""}}', expected: new ApiResponseError(400, 'No pudimos completar la operación. Intenta nuevamente.') },
  ];

  it.each(cases)('$name', async ({ status, body, expected }) => {
    vi.stubGlobal('fetch', answer(status, body));
    const result = apiRequest('/v1/thing', tenantId, {});
    if (expected instanceof ApiResponseError) {
      await expect(result).rejects.toMatchObject({ name: 'ApiResponseError', status: expected.status, message: expected.message });
    } else if (expected instanceof Error) {
      await expect(result).rejects.toThrow(expected.message);
      await expect(result).rejects.not.toBeInstanceOf(ApiResponseError);
    } else {
      await expect(result).resolves.toEqual(expected);
    }
  });

  // A long answer comes in pieces, which can cut a character's bytes apart.
  function inPieces(pieces: Uint8Array[], failure?: Error) {
    return vi.fn(async () => new Response(new ReadableStream<Uint8Array>({
      start(controller) {
        for (const piece of pieces) controller.enqueue(piece);
        if (failure) controller.error(failure);
        else controller.close();
      },
    })));
  }

  it.each(['whole', 'as-it-arrives'] as const)('read %s, reads an answer whose pieces cut characters apart', async (reading) => {
    const bytes = new TextEncoder().encode('{"customerName":"Lucía Núñez","totalCop":42500}');
    const cuts = [0, 21, 28, 33, bytes.length];
    const pieces = cuts.slice(1).map((end, at) => bytes.slice(cuts[at], end));
    vi.stubGlobal('fetch', inPieces(pieces));
    await expect(apiRequest('/v1/thing', tenantId, {}, reading)).resolves.toEqual({ customerName: 'Lucía Núñez', totalCop: 42500 });
  });

  it.each(['whole', 'as-it-arrives'] as const)('read %s, says the server cannot be reached when an answer breaks off', async (reading) => {
    vi.stubGlobal('fetch', inPieces([new TextEncoder().encode('{"sales":[{"id":')], new TypeError('network error')));
    await expect(apiRequest('/v1/thing', tenantId, {}, reading)).rejects.toBeInstanceOf(ApiNetworkError);
  });

  it.each(['', 'null', '<html>'])('read as it arrives, %j is an answer it cannot use', async (text) => {
    vi.stubGlobal('fetch', answer(200, text));
    await expect(apiRequest('/v1/thing', tenantId, {}, 'as-it-arrives')).rejects.toThrow('El servidor no devolvió una respuesta válida.');
  });
});

describe('apiRequest sending', () => {
  it('adds the bearer token and the tenant, replacing headers of the same name', async () => {
    const fetchMock = answer(200, '{}');
    vi.stubGlobal('fetch', fetchMock);
    await apiRequest('/v1/x?y=1', tenantId, { method: 'POST', headers: { authorization: 'other', 'x-tenant-id': 'b', 'Content-Type': 'application/json' }, body: '{}' });
    const [url, init] = fetchMock.mock.calls[0] as unknown as [string, RequestInit];
    expect(url).toBe('http://127.0.0.1:8787/v1/x?y=1');
    const headers = new Headers(init.headers);
    expect(headers.get('authorization')).toBe('Bearer token-of-user-1');
    expect(headers.get('x-tenant-id')).toBe(tenantId);
    expect(headers.get('content-type')).toBe('application/json');
    expect(init.method).toBe('POST');
  });

  it('refuses without a session or a tenant', async () => {
    vi.stubGlobal('fetch', answer(200, '{}'));
    await expect(apiRequest('/v1/x', '', {})).rejects.toThrow('La conexión segura del negocio todavía no está configurada en este ambiente.');
    setHostedSession(null);
    await expect(apiRequest('/v1/x', tenantId, {})).rejects.toMatchObject({ status: 401, message: 'Inicia sesión antes de continuar.' });
  });

  it('says the server cannot be reached from a device unlocked offline, which has no hosted session', async () => {
    const fetchMock = answer(200, '{}');
    vi.stubGlobal('fetch', fetchMock);
    setHostedSession(null);
    installFakeDesktop({ tenantId, userId: 'user-1' });
    setOfflineUnlocked(true);
    try {
      await expect(apiRequest('/v1/x', tenantId, {})).rejects.toThrow(new ApiNetworkError());
    } finally {
      setOfflineUnlocked(false);
    }
    expect(fetchMock).not.toHaveBeenCalled();
  });

  it('maps a network failure to ApiNetworkError and passes a cancellation through', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => { throw new TypeError('Failed to fetch'); }));
    const failure = await apiRequest('/v1/x', tenantId, {}).catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(ApiNetworkError);
    expect((failure as Error).message).toBe('No pudimos conectar con el servidor. Revisa la conexión.');
    expect(isRetryableApiError(failure)).toBe(true);

    const controller = new AbortController();
    controller.abort();
    vi.stubGlobal('fetch', vi.fn(async (_url: string, init: RequestInit) => { init.signal?.throwIfAborted(); return new Response('{}'); }));
    const aborted = await apiRequest('/v1/x', tenantId, { signal: controller.signal }).catch((error: unknown) => error);
    expect((aborted as Error).name).toBe('AbortError');
    expect(aborted).not.toBeInstanceOf(ApiNetworkError);
  });

  it.each([
    [408, true], [429, true], [502, true], [503, true], [504, true], [500, false], [404, false], [401, false],
  ])('status %i retryable: %s', async (status, retryable) => {
    vi.stubGlobal('fetch', answer(status, ''));
    const failure = await apiRequest('/v1/x', tenantId, {}).catch((error: unknown) => error);
    expect(isRetryableApiError(failure)).toBe(retryable);
  });
});

describe('access reset', () => {
  it.each([401, 403])('an answer %i revokes the offline grant and ends the offline session', async (status) => {
    const desktop = installFakeDesktop({ tenantId, userId: 'user-1' });
    rememberGrantScope({ tenantId, userId: 'user-1' });
    vi.stubGlobal('fetch', answer(status, '{"error":{"message":"Sin acceso."}}'));
    const before = access.apiAccessGeneration;
    await expect(apiRequest('/v1/x', tenantId, {})).rejects.toMatchObject({ status, message: 'Sin acceso.' });
    expect(access.apiAccessGeneration).toBe(before + 1);
    expect(desktop.commandsNamed('desktop_offline_logout')).toEqual([
      { revokeGrant: true, expectedScope: { tenantId, userId: 'user-1' } },
    ]);
    expect(desktop.activeScope).toBeNull();
    expect(sessionStorage.length).toBe(0);
  });

  it('fails a GET that straddles a reset with 403 but returns a POST body', async () => {
    let release!: () => void;
    const held = new Promise<void>((resolve) => (release = resolve));
    vi.stubGlobal('fetch', vi.fn(async (url: string) => {
      if (url.endsWith('/denied')) return new Response('', { status: 401 });
      await held;
      return new Response('{"value":1}', { status: 200 });
    }));
    const read = apiRequest('/v1/read', tenantId, {});
    const write = apiRequest('/v1/write', tenantId, { method: 'POST', body: '{}' });
    await expect(apiRequest('/v1/denied', tenantId, {})).rejects.toMatchObject({ status: 401 });
    release();
    await expect(read).rejects.toMatchObject({ status: 403, message: 'Los permisos cambiaron. Vuelve a consultar.' });
    await expect(write).resolves.toEqual({ value: 1 });
  });
});
