import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setBrowserOnline } from '../../test-support/fakeDesktop';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import { installSignedInDesktop, removeSignedInDesktop, signedInScope } from '../../test-support/signedInDesktop';
import { resetApiAccess } from './apiAccess';
import {
  invalidateCommercialBootstrap,
  invalidateInventoryBootstrap,
  loadCommercialBootstrap,
  loadInventoryBootstrap,
} from './bootstrapCaches';

vi.mock('./hostedClient', () => import('../../test-support/fakeHostedClient'));

// A server whose answers the test releases one by one.
function heldServer() {
  const pending: { path: string; release: (body: unknown) => void }[] = [];
  const fetchMock = vi.fn(
    (url: string, init: RequestInit) =>
      new Promise<Response>((resolve) => {
        pending.push({ path: new URL(url).pathname + `#${init.cache ?? ''}`, release: (body) => resolve(new Response(JSON.stringify(body))) });
      }),
  );
  vi.stubGlobal('fetch', fetchMock);
  return { fetchMock, pending };
}

let tenant = 0;
let tenantId = '';
beforeEach(() => {
  tenantId = `tenant-${++tenant}`;
  setHostedSession(fakeSession('user-1'));
});
afterEach(() => {
  vi.unstubAllGlobals();
  vi.useRealTimers();
});

describe('commercial bootstrap', () => {
  it('shares one request among calls and asks without the HTTP cache', async () => {
    const { fetchMock, pending } = heldServer();
    const calls = [loadCommercialBootstrap(tenantId), loadCommercialBootstrap(tenantId), loadCommercialBootstrap(tenantId)];
    await vi.waitFor(() => expect(pending).toHaveLength(1));
    pending[0]!.release({ branches: ['v1'] });
    await expect(Promise.all(calls)).resolves.toEqual([{ branches: ['v1'] }, { branches: ['v1'] }, { branches: ['v1'] }]);
    await expect(loadCommercialBootstrap(tenantId)).resolves.toEqual({ branches: ['v1'] });
    expect(fetchMock).toHaveBeenCalledTimes(1);
    expect(pending[0]!.path).toBe('/v1/commercial/bootstrap#no-store');
  });

  it('does not keep an answer asked for before an invalidation', async () => {
    const { fetchMock, pending } = heldServer();
    const first = [loadCommercialBootstrap(tenantId), loadCommercialBootstrap(tenantId), loadCommercialBootstrap(tenantId)];
    await vi.waitFor(() => expect(pending).toHaveLength(1));
    invalidateCommercialBootstrap(tenantId);
    pending[0]!.release({ branches: ['old'] });
    expect(await Promise.all(first)).toEqual([{ branches: ['old'] }, { branches: ['old'] }, { branches: ['old'] }]);

    const fourth = loadCommercialBootstrap(tenantId);
    await vi.waitFor(() => expect(pending).toHaveLength(2));
    pending[1]!.release({ branches: ['new'] });
    await expect(fourth).resolves.toEqual({ branches: ['new'] });
    expect(fetchMock).toHaveBeenCalledTimes(2);
  });

  it('asks again once the 2 s lifetime is over', async () => {
    vi.useFakeTimers({ toFake: ['Date'] });
    const { fetchMock, pending } = heldServer();
    const first = loadCommercialBootstrap(tenantId);
    await vi.waitFor(() => expect(pending).toHaveLength(1));
    pending[0]!.release({ n: 1 });
    await first;
    vi.setSystemTime(Date.now() + 1_999);
    await loadCommercialBootstrap(tenantId);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    vi.setSystemTime(Date.now() + 2);
    void loadCommercialBootstrap(tenantId);
    await vi.waitFor(() => expect(fetchMock).toHaveBeenCalledTimes(2));
  });

  it('refuses without a session with 401', async () => {
    setHostedSession(null);
    await expect(loadCommercialBootstrap(tenantId)).rejects.toMatchObject({ status: 401 });
  });
});

describe('inventory bootstrap', () => {
  it('returns the running load also when forced, and a forced load skips the memory entry', async () => {
    const { fetchMock, pending } = heldServer();
    const first = loadInventoryBootstrap(tenantId);
    await vi.waitFor(() => expect(pending).toHaveLength(1));
    const forced = loadInventoryBootstrap(tenantId, { force: true });
    pending[0]!.release({ products: [1] });
    expect(await forced).toBe(await first);
    expect(fetchMock).toHaveBeenCalledTimes(1);

    await loadInventoryBootstrap(tenantId);
    expect(fetchMock).toHaveBeenCalledTimes(1);
    void loadInventoryBootstrap(tenantId, { force: true });
    await vi.waitFor(() => expect(fetchMock).toHaveBeenCalledTimes(2));
  });

  it('starts a fresh entry for a renewed token and after an invalidation', async () => {
    const { fetchMock, pending } = heldServer();
    const load = async () => {
      const running = loadInventoryBootstrap(tenantId);
      await vi.waitFor(() => expect(pending.length).toBeGreaterThan(0));
      pending.shift()!.release({ products: [] });
      return running;
    };
    await load();
    setHostedSession(fakeSession('user-1', 'renewed', 2_000_003_600));
    await load();
    invalidateInventoryBootstrap(tenantId);
    await load();
    expect(fetchMock).toHaveBeenCalledTimes(3);
  });

  it('refuses without a session with a plain error', async () => {
    setHostedSession(null);
    const failure = await loadInventoryBootstrap(tenantId).catch((error: unknown) => error);
    expect(failure).toEqual(new Error('Inicia sesión antes de continuar.'));
  });
});

describe('access reset', () => {
  it('empties both memory caches and fails a load that straddles it', async () => {
    const { fetchMock, pending } = heldServer();
    const straddling = loadInventoryBootstrap(tenantId);
    await vi.waitFor(() => expect(pending).toHaveLength(1));
    await resetApiAccess({ tenantId, userId: 'user-1' });
    pending[0]!.release({ products: [] });
    await expect(straddling).rejects.toMatchObject({ status: 403, message: 'Los permisos cambiaron. Vuelve a consultar.' });
    void loadInventoryBootstrap(tenantId);
    await vi.waitFor(() => expect(fetchMock).toHaveBeenCalledTimes(2));
  });
});

describe('a launch of the desktop without a connection', () => {
  beforeEach(() => installSignedInDesktop(true));
  afterEach(removeSignedInDesktop);

  it('reads the bootstraps kept for the user the device was unlocked for, with no hosted session', async () => {
    const { tenantId: unlockedTenant } = signedInScope;
    vi.stubGlobal(
      'fetch',
      vi.fn(async (url: string) => new Response(JSON.stringify(url.includes('/v1/inventory/') ? { products: ['café'] } : { branches: ['centro'] }))),
    );
    await loadCommercialBootstrap(unlockedTenant);
    await loadInventoryBootstrap(unlockedTenant);

    // The hosted session lived in the last launch's window only.
    setBrowserOnline(false);
    setHostedSession(null);
    invalidateCommercialBootstrap(unlockedTenant);
    invalidateInventoryBootstrap(unlockedTenant);
    await expect(loadCommercialBootstrap(unlockedTenant)).resolves.toEqual({ branches: ['centro'] });
    await expect(loadInventoryBootstrap(unlockedTenant)).resolves.toEqual({ products: ['café'] });
  });
});
