// @vitest-environment node
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ApiNetworkError } from './apiErrors';
import { checkApiHealth } from './apiHealth';

afterEach(() => vi.unstubAllGlobals());

describe('checkApiHealth', () => {
  it('asks /health/live without access headers and reads the answer', async () => {
    const fetchMock = vi.fn(async (_url: string, _init: RequestInit) => new Response('{"status":"ok"}'));
    vi.stubGlobal('fetch', fetchMock);
    await expect(checkApiHealth()).resolves.toEqual({ status: 'ok' });
    const [url, init] = fetchMock.mock.calls[0]!;
    expect(url).toBe('http://127.0.0.1:8787/health/live');
    expect(init.headers).toBeUndefined();
  });

  it('fails with the status outside 200-299', async () => {
    vi.stubGlobal('fetch', vi.fn(async () => new Response('', { status: 503 })));
    await expect(checkApiHealth()).rejects.toThrow('API health check failed with 503.');
  });

  it('fails a cancelled probe with the cancellation', async () => {
    vi.stubGlobal('fetch', vi.fn(async (_url: string, init: RequestInit) => {
      init.signal?.throwIfAborted();
      return new Response('{}');
    }));
    const controller = new AbortController();
    controller.abort();
    const failure = await checkApiHealth(controller.signal).catch((error: unknown) => error);
    expect((failure as Error).name).toBe('AbortError');
    expect(failure).not.toBeInstanceOf(ApiNetworkError);
  });
});
