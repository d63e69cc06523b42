import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { setBrowserOnline } from '../../test-support/fakeDesktop';
import { setHostedSession } from '../../test-support/fakeHostedClient';
import { installSignedInDesktop, removeSignedInDesktop, signedInScope } from '../../test-support/signedInDesktop';
import { defaultOperatorModules, loadOperatorModules } from './operatorModules';

// The switches' table as the hosted service answers it: the row, or a failure with its status.
const hosted = vi.hoisted(() => ({
  answer: { data: null as unknown, error: null as unknown, status: 200 },
  reads: 0,
}));

vi.mock('../api/hostedClient', async () => {
  const fake = await import('../../test-support/fakeHostedClient');
  const query = { select: () => query, eq: () => query, maybeSingle: async () => (hosted.reads++, hosted.answer) };
  return { ...fake, getSupabaseClient: () => ({ ...fake.getSupabaseClient(), from: () => query }) };
});

function tableHolds(visibleModules: Record<string, boolean>) {
  hosted.answer = { data: { visible_modules: visibleModules }, error: null, status: 200 };
}

// A new launch without a connection: the hosted session went with the last window.
function relaunchOffline() {
  setBrowserOnline(false);
  setHostedSession(null);
}

beforeEach(() => {
  hosted.reads = 0;
  installSignedInDesktop(true);
});
afterEach(removeSignedInDesktop);

describe('the operators\' module switches', () => {
  it('read online are kept for this tenant and user, and answer offline instead of the defaults', async () => {
    tableHolds({ orders: false, inventory: true });
    const online = await loadOperatorModules(signedInScope.tenantId);
    expect(online).toEqual({ ...defaultOperatorModules, orders: false, inventory: true });

    relaunchOffline();
    tableHolds({});
    await expect(loadOperatorModules(signedInScope.tenantId)).resolves.toEqual(online);
    expect(hosted.reads).toBe(1);
  });

  it('kept from an earlier read answer when the table read gets no answer online', async () => {
    tableHolds({ returns: false });
    await loadOperatorModules(signedInScope.tenantId);
    hosted.answer = { data: null, error: { message: 'TypeError: Failed to fetch' }, status: 0 };
    await expect(loadOperatorModules(signedInScope.tenantId)).resolves.toEqual({ ...defaultOperatorModules, returns: false });
    // A refusal of the service is not a passing failure: it is passed on.
    hosted.answer = { data: null, error: { message: 'permission denied', code: '42501' }, status: 403 };
    await expect(loadOperatorModules(signedInScope.tenantId)).rejects.toMatchObject({ message: 'permission denied' });
  });

  it('never read on this device leave the read failing offline, so that the shell takes the defaults', async () => {
    relaunchOffline();
    await expect(loadOperatorModules(signedInScope.tenantId)).rejects.toThrow('Conecta este equipo una vez para descargar los datos necesarios.');
    expect(hosted.reads).toBe(0);
  });
});
