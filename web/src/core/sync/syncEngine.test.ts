import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { removeFakeDesktop, setBrowserOnline, type FakeDesktop } from '../../test-support/fakeDesktop';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import { installSignedInDesktop, removeSignedInDesktop } from '../../test-support/signedInDesktop';
import { ApiNetworkError, ApiResponseError } from '../api/apiErrors';
import { subscribeDataChange } from '../bus/dataChangeBus';
import type { OutboxOperation } from '../desktop/desktopRecords';
import { SyncEngine } from './syncEngine';
import type { CloudSyncTransport, OfflinePullPage, OfflinePushResult } from './syncRecords';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));

const emptyPage: OfflinePullPage = { events: [], hasMore: false, nextCursor: 0 };
let desktop: FakeDesktop;

function transport(push: CloudSyncTransport['push'], pages: OfflinePullPage[] = [emptyPage]) {
  const queue = [...pages];
  return {
    registerDevice: vi.fn(async () => undefined),
    push: vi.fn(push),
    pull: vi.fn(async (_tenantId: string, _cursor: number) => queue.shift() ?? emptyPage),
  };
}

function engineWith(cloud: CloudSyncTransport): SyncEngine {
  const engine = new SyncEngine();
  engine.configureCloudTransport(cloud);
  engine.setTenant('t1');
  return engine;
}

const states = () => Object.fromEntries([...desktop.operations].map(([id, entry]) => [id, entry.state]));

beforeEach(() => {
  desktop = installSignedInDesktop(true);
});
afterEach(removeSignedInDesktop);

describe('a sync run reports each claimed operation', () => {
  it('accepts, conflicts and retries by the result of each operation', async () => {
    desktop.addPending(5);
    const answer: OfflinePushResult = {
      results: [
        { operationId: 'op-1', status: 'applied', cursor: 7, serverResult: { sale: { id: 's1' } } },
        { operationId: 'op-2', status: 'duplicate' },
        { operationId: 'op-3', status: 'conflict' },
        { operationId: 'op-4', status: 'rejected' },
      ],
    };
    const cloud = transport(async () => answer);
    const engine = engineWith(cloud);
    await engine.flush();

    expect(states()).toEqual({ 'op-1': 'accepted', 'op-2': 'accepted', 'op-3': 'conflict', 'op-4': 'conflict', 'op-5': 'retry_wait' });
    expect(desktop.commandsNamed('desktop_offline_accept')[0]).toEqual({ input: { cursor: 7, operationId: 'op-1', serverResult: { sale: { id: 's1' } }, status: 'applied' } });
    expect(desktop.operations.get('op-3')!.detail).toEqual({ operationId: 'op-3', reason: 'Conflicto con otro equipo.' });
    expect(desktop.operations.get('op-4')!.detail).toEqual({ operationId: 'op-4', reason: 'Operación rechazada por el servidor.' });
    expect(desktop.operations.get('op-5')!.detail).toEqual({ error: 'El servidor no confirmó la operación.', operationId: 'op-5' });
    expect(cloud.registerDevice).toHaveBeenCalledWith('t1', 'device-1');
    expect(cloud.push.mock.calls[0]![2].map((operation) => operation.id)).toEqual(['op-1', 'op-2', 'op-3', 'op-4', 'op-5']);
    expect(engine.getSnapshot()).toMatchObject({ phase: 'error', conflictCount: 2, pendingCount: 1, tenantId: 't1' });
  });

  it('retries every operation with the message of an error answer', async () => {
    desktop.addPending(2);
    const cloud = transport(async () => { throw new ApiResponseError(502, 'Servidor ocupado.'); });
    await engineWith(cloud).flush();
    expect(desktop.commandsNamed('desktop_offline_retry')).toEqual([
      { input: { error: 'Servidor ocupado.', operationId: 'op-1' } },
      { input: { error: 'Servidor ocupado.', operationId: 'op-2' } },
    ]);
    // They may be applied already: pulling their own changes now would turn them into conflicts.
    expect(cloud.pull).not.toHaveBeenCalled();
  });

  it('after a refused report retries only the operations not yet reported', async () => {
    desktop.addPending(3);
    const results = [
      { operationId: 'op-1', status: 'conflict', message: 'Otro equipo cerró la caja.' },
      { operationId: 'op-2', status: 'applied' },
      { operationId: 'op-3', status: 'applied' },
    ];
    desktop.refuseNext('desktop_offline_accept', 'database is locked');
    await engineWith(transport(async () => ({ results }))).flush();
    expect(states()).toEqual({ 'op-1': 'conflict', 'op-2': 'retry_wait', 'op-3': 'retry_wait' });
    expect(desktop.commandsNamed('desktop_offline_retry')).toEqual([
      { input: { error: 'No fue posible sincronizar.', operationId: 'op-2' } },
      { input: { error: 'No fue posible sincronizar.', operationId: 'op-3' } },
    ]);
  });
});

describe('a day offline', () => {
  const applyAll: CloudSyncTransport['push'] = async (_tenantId, _deviceId, operations) => ({
    results: operations.map((operation) => ({ operationId: operation.id, status: 'applied' })),
  });

  it('goes out batch after batch in one run, and only then pulls', async () => {
    desktop.addPending(250);
    const cloud = transport(applyAll);
    const engine = engineWith(cloud);
    await engine.flush();
    expect(cloud.push.mock.calls.map((call) => call[2].length)).toEqual([100, 100, 50]);
    expect(Object.values(states()).every((state) => state === 'accepted')).toBe(true);
    expect(cloud.pull).toHaveBeenCalledTimes(1);
    expect(cloud.pull.mock.invocationCallOrder[0]).toBeGreaterThan(cloud.push.mock.invocationCallOrder[2]!);
    expect(engine.getSnapshot()).toMatchObject({ phase: 'synced', pendingCount: 0, conflictCount: 0 });
  });

  it('leaves the rest for a later run when the server settles nothing of a batch, and does not pull over it', async () => {
    desktop.addPending(150);
    const cloud = transport(async () => ({ results: [] }));
    await engineWith(cloud).flush();
    expect(cloud.push).toHaveBeenCalledTimes(1);
    expect(Object.values(states()).filter((state) => state === 'pending')).toHaveLength(50);
    expect(cloud.pull).not.toHaveBeenCalled();
  });
});

describe('pulling', () => {
  it('applies three pages in order, each from the cursor of the previous one', async () => {
    const pages: OfflinePullPage[] = [
      { events: [{ kind: 'sale.create', aggregateKey: 'branch:b1:sales', payload: { a: 1 }, aggregateVersion: 1, serverResult: { sale: { id: 'x' } } }], hasMore: true, nextCursor: 3 },
      { events: [], hasMore: true, nextCursor: 5 },
      { events: [{ kind: 'cash.open', aggregateKey: 'branch:b1:cash', payload: { b: 2 }, aggregateVersion: 2 }], hasMore: false, nextCursor: 9 },
    ];
    const cloud = transport(async () => ({ results: [] }), pages);
    desktop.cursor = 1;
    await engineWith(cloud).flush();
    expect(cloud.pull.mock.calls.map((call) => call[1])).toEqual([1, 3, 5]);
    expect(desktop.pulledBatches).toEqual([
      { events: [{ kind: 'sale.create', aggregateKey: 'branch:b1:sales', payload: { sale: { id: 'x' } }, aggregateVersion: 1 }], hasMore: true, nextCursor: 3 },
      { events: [], hasMore: true, nextCursor: 5 },
      { events: [{ kind: 'cash.open', aggregateKey: 'branch:b1:cash', payload: { b: 2 }, aggregateVersion: 2 }], hasMore: false, nextCursor: 9 },
    ]);
    expect(cloud.push).not.toHaveBeenCalled();
  });

  it('stops when the server says there is more without moving the cursor', async () => {
    const stuck: OfflinePullPage = { events: [], hasMore: true, nextCursor: 4 };
    const cloud = transport(async () => ({ results: [] }), [{ events: [], hasMore: true, nextCursor: 4 }, stuck, stuck, stuck]);
    const engine = engineWith(cloud);
    await engine.flush();
    expect(cloud.pull.mock.calls.map((call) => call[1])).toEqual([0, 4]);
    expect(engine.getSnapshot().phase).toBe('synced');
  });

  it('a failed pull ends the run with the phase "error" without counting an operation that is not in error', async () => {
    const cloud = transport(async () => ({ results: [] }));
    cloud.pull.mockRejectedValueOnce(new Error('down'));
    const engine = engineWith(cloud);
    await engine.flush();
    expect(engine.getSnapshot()).toMatchObject({ phase: 'error', errorCount: 0, conflictCount: 0, runFailure: 'failed' });
  });

  it('a run that gets no answer reads as no connection, keeps its operations pending, and clears once a run succeeds', async () => {
    desktop.addPending(2);
    const cloud = transport(async () => {
      throw new ApiNetworkError();
    });
    const engine = engineWith(cloud);
    await engine.flush();
    expect(engine.getSnapshot()).toMatchObject({ phase: 'offline', pendingCount: 2, errorCount: 0, runFailure: 'unreachable' });
    expect(states()).toEqual({ 'op-1': 'retry_wait', 'op-2': 'retry_wait' });

    cloud.push.mockImplementation(async () => ({ results: [] }));
    await engine.flush();
    expect(engine.getSnapshot().runFailure).toBeUndefined();
  });

  it('a run that gets no answer with a conflict in the outbox still asks for review', async () => {
    desktop.addPending(1);
    const cloud = transport(async () => ({ results: [{ operationId: 'op-1', status: 'conflict' }] }));
    cloud.pull.mockRejectedValueOnce(new ApiNetworkError());
    const engine = engineWith(cloud);
    await engine.flush();
    await engine.refreshStatus();
    cloud.pull.mockRejectedValueOnce(new ApiNetworkError());
    await engine.flush();
    expect(engine.getSnapshot()).toMatchObject({ phase: 'error', conflictCount: 1, runFailure: 'unreachable' });
  });
});

describe('when a run pushes at all', () => {
  it('announces the run\'s topics after a run', async () => {
    const listener = vi.fn();
    const stop = subscribeDataChange('t1', ['sales'], listener);
    await engineWith(transport(async () => ({ results: [] }))).flush(['sales']);
    stop();
    expect(listener).toHaveBeenCalled();
  });

  it('joins triggers that fire during a run', async () => {
    desktop.addPending(1);
    const cloud = transport(async () => ({ results: [{ operationId: 'op-1', status: 'applied' }] }));
    const engine = new SyncEngine();
    engine.configureCloudTransport(cloud);
    engine.setTenant('t1');
    await Promise.all([engine.flush(), engine.flush(), engine.flush()]);
    expect(cloud.push).toHaveBeenCalledTimes(1);
  });

  it.each([
    { name: 'another tenant than the grant\'s', tenant: 't2', user: 'user-1' },
    { name: 'another user than the grant\'s', tenant: 't1', user: 'user-2' },
  ])('leaves the outbox waiting for $name', async ({ tenant, user }) => {
    desktop.addPending(1);
    setHostedSession(fakeSession(user));
    const cloud = transport(async () => ({ results: [] }));
    const engine = new SyncEngine();
    engine.configureCloudTransport(cloud);
    engine.setTenant(tenant);
    await engine.flush();
    expect(cloud.registerDevice).not.toHaveBeenCalled();
    expect(cloud.push).not.toHaveBeenCalled();
    expect(cloud.pull).not.toHaveBeenCalled();
    expect(desktop.commandsNamed('desktop_offline_claim')).toHaveLength(0);
    expect(engine.getSnapshot()).toMatchObject({ pendingCount: 1, phase: 'syncing' });
  });

  it('offline only refreshes the status', async () => {
    desktop.addPending(2);
    setBrowserOnline(false);
    const cloud = transport(async () => ({ results: [] }));
    const engine = engineWith(cloud);
    await engine.flush();
    expect(cloud.push).not.toHaveBeenCalled();
    expect(engine.getSnapshot()).toMatchObject({ phase: 'offline', pendingCount: 2 });
  });

  it('before the offline grant exists the status shows nothing to review', async () => {
    desktop.activeScope = null;
    const engine = engineWith(transport(async () => ({ results: [] })));
    await engine.flush();
    expect(engine.getSnapshot()).toEqual({ conflictCount: 0, errorCount: 0, pendingCount: 0, phase: 'synced', tenantId: 't1' });
  });

  it('outside the desktop shell reports only online or offline', async () => {
    removeFakeDesktop();
    const engine = engineWith(transport(async () => ({ results: [] })));
    await engine.flush();
    expect(engine.getSnapshot()).toEqual({ conflictCount: 0, errorCount: 0, pendingCount: 0, phase: 'synced', tenantId: 't1' });
  });

  it('registers the device again after a change of tenant or transport', async () => {
    const cloud = transport(async () => ({ results: [] }));
    const engine = engineWith(cloud);
    await engine.flush();
    await engine.flush();
    expect(cloud.registerDevice).toHaveBeenCalledTimes(1);
    engine.configureCloudTransport(cloud);
    await engine.flush();
    expect(cloud.registerDevice).toHaveBeenCalledTimes(2);
  });
});

describe('the cached figures of operations the server refused', () => {
  it('are read again once nothing waits in the outbox, for every operation refused since', async () => {
    desktop.addPending(3);
    const answers: OfflinePushResult[] = [
      { results: [{ operationId: 'op-1', status: 'rejected', message: 'El abono supera el saldo pendiente del cliente.' }, { operationId: 'op-2', status: 'applied' }] },
      { results: [{ operationId: 'op-3', status: 'conflict' }] },
    ];
    const refresh = vi.fn(async (_tenantId: string, _refused: readonly OutboxOperation[]) => undefined);
    const engine = engineWith(transport(async () => answers.shift() ?? { results: [] }));
    engine.setConflictRefresh(refresh);
    await engine.flush();
    // op-3 got no answer: the server's figures would not count it yet.
    expect(states()).toMatchObject({ 'op-1': 'conflict', 'op-3': 'retry_wait' });
    expect(refresh).not.toHaveBeenCalled();

    desktop.operations.get('op-3')!.state = 'pending'; // its retry is due
    await engine.flush();
    expect(refresh).toHaveBeenCalledOnce();
    expect(refresh.mock.calls[0]![0]).toBe('t1');
    expect(refresh.mock.calls[0]![1].map((operation) => operation.id)).toEqual(['op-1', 'op-3']);

    await engine.flush();
    expect(refresh).toHaveBeenCalledOnce();
  });
});
