import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { removeFakeDesktop, setBrowserOnline, type FakeDesktop } from '../../test-support/fakeDesktop';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import { installSignedInDesktop, removeSignedInDesktop, signedInScope as scope } from '../../test-support/signedInDesktop';
import { ApiNetworkError, ApiResponseError } from './apiErrors';
import { readThroughCache } from './readThroughCache';

vi.mock('./hostedClient', () => import('../../test-support/fakeHostedClient'));

let desktop: FakeDesktop;

beforeEach(() => {
  desktop = installSignedInDesktop(true);
});
afterEach(removeSignedInDesktop);

describe('readThroughCache', () => {
  it('never touches a cache outside the desktop shell', async () => {
    removeFakeDesktop();
    await expect(readThroughCache('t1:k', async () => ({ v: 1 }), 't1')).resolves.toEqual({ v: 1 });
    expect(desktop.calls).toHaveLength(0);
  });

  it('stores an online answer under the scope and falls back to it on a passing failure only', async () => {
    await readThroughCache('t1:k', async () => ({ v: 1 }), 't1');
    expect(desktop.commandsNamed('desktop_offline_cache_put')).toEqual([{ input: { key: 't1:k', value: { v: 1 } }, expectedScope: scope }]);

    await expect(readThroughCache('t1:k', async () => { throw new ApiNetworkError(); }, 't1')).resolves.toEqual({ v: 1 });
    await expect(readThroughCache('t1:k', async () => { throw new ApiResponseError(503, 'x'); }, 't1')).resolves.toEqual({ v: 1 });
    await expect(readThroughCache('t1:k', async () => { throw new ApiResponseError(500, 'Falló.'); }, 't1')).rejects.toMatchObject({ status: 500, message: 'Falló.' });
    await expect(readThroughCache('t1:missing', async () => { throw new ApiNetworkError(); }, 't1')).rejects.toBeInstanceOf(ApiNetworkError);
  });

  it('reads the cache offline and says so when nothing is there', async () => {
    await readThroughCache('t1:k', async () => ({ v: 2 }), 't1');
    setBrowserOnline(false);
    const fetcher = vi.fn(async () => ({ v: 3 }));
    await expect(readThroughCache('t1:k', fetcher, 't1')).resolves.toEqual({ v: 2 });
    await expect(readThroughCache('t1:none', fetcher, 't1')).rejects.toThrow('Conecta este equipo una vez para descargar los datos necesarios.');
    expect(fetcher).not.toHaveBeenCalled();
    expect(desktop.commandsNamed('desktop_offline_cache_get').at(-1)).toEqual({ key: 't1:none' });
  });

  it('maps a refused scope to 403 "La sesión cambió"', async () => {
    desktop.refuseNext('desktop_offline_cache_put', 'offline_scope_mismatch: request scope does not match active tenant/user');
    await expect(readThroughCache('t1:k', async () => ({ v: 1 }), 't1')).rejects.toMatchObject({ status: 403, message: 'La sesión cambió. Vuelve a consultar.' });
    const warn = vi.spyOn(console, 'warn').mockImplementation(() => undefined);
    desktop.refuseNext('desktop_offline_cache_put', 'disk full');
    await expect(readThroughCache('t1:k', async () => ({ v: 1 }), 't1')).resolves.toEqual({ v: 1 });
    expect(warn).toHaveBeenCalledWith('desktop read cache: could not store "t1:k":', 'disk full');
    warn.mockRestore();
  });

  it('keeps an answer past the store\'s 1 MiB limit in pieces within it and reads it back whole offline', async () => {
    const catalogue = (name: string) => ({ products: Array.from({ length: 4_000 }, (_, index) => ({ id: `product-${index}`, name: `${name} ${index}`, salePriceCop: 21_000 + index, note: 'x'.repeat(500) })) });
    // Two answers stored at once: the later one is what stays, whole.
    await Promise.all([
      readThroughCache('t1:big', async () => catalogue('Primero'), 't1'),
      readThroughCache('t1:big', async () => catalogue('Segundo'), 't1'),
    ]);
    const puts = desktop.commandsNamed('desktop_offline_cache_put').map((args) => args.input as { key: string; value: unknown });
    expect(puts.length).toBeGreaterThan(4);
    for (const put of puts) expect(new TextEncoder().encode(JSON.stringify(put.value)).length).toBeLessThanOrEqual(1_048_576);
    expect(puts.at(-1)!.key).toBe('t1:big');

    setBrowserOnline(false);
    await expect(readThroughCache('t1:big', async () => ({}), 't1')).resolves.toEqual(catalogue('Segundo'));
  });

  it('goes straight to the server for a tenant or user other than the grant\'s', async () => {
    await expect(readThroughCache('t2:k', async () => ({ v: 'b' }), 't2')).resolves.toEqual({ v: 'b' });
    setHostedSession(fakeSession('user-2'));
    await expect(readThroughCache('t1:k', async () => ({ v: 'c' }), 't1')).resolves.toEqual({ v: 'c' });
    expect(desktop.calls).toHaveLength(0);
  });

  it('refuses online without a signed-in user', async () => {
    setHostedSession(null);
    await expect(readThroughCache('t1:k', async () => ({}), 't1')).rejects.toMatchObject({ status: 401 });
  });
});
