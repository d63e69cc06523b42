import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { installSignedInDesktop, removeSignedInDesktop } from '../../test-support/signedInDesktop';
import { setBrowserOnline } from '../../test-support/fakeDesktop';
import { ApiNetworkError } from '../api/apiErrors';
import { syncEngine } from './syncEngine';
import { attachWorkspaceSync } from './workspaceSync';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));
const cloud = vi.hoisted(() => ({
  getOfflineCapabilities: vi.fn(async () => ({ cloudWorkerReady: true })),
  registerDevice: vi.fn(async () => undefined),
  push: vi.fn(async (_tenantId: string, _deviceId: string, operations: { id: string }[]) => ({
    results: operations.map((operation) => ({ operationId: operation.id, status: 'applied' })),
  })),
  pull: vi.fn(async () => ({ events: [], hasMore: false, nextCursor: 0 })),
}));
vi.mock('./cloudSyncTransport', () => ({
  getOfflineCapabilities: cloud.getOfflineCapabilities,
  createCloudSyncTransport: () => cloud,
}));

beforeEach(() => vi.clearAllMocks());
afterEach(removeSignedInDesktop);

it('pushes the queue once the server is ready, even when a run without the transport was under way', async () => {
  const desktop = installSignedInDesktop(true);
  desktop.addPending(1);
  // The workspace's tenant starts a run before the server has said it is ready.
  syncEngine.setTenant('t1');
  const detach = attachWorkspaceSync('t1', false);
  await vi.waitFor(() => expect(cloud.push).toHaveBeenCalledTimes(1));
  detach();
});

it.each([
  {
    case: 'the question got no answer (the connection dropped while it was out)',
    start: () => cloud.getOfflineCapabilities.mockRejectedValueOnce(new ApiNetworkError()),
  },
  {
    case: 'the workspace of an online sign-in opened while the connection was down',
    start: () => setBrowserOnline(false),
  },
])('asks the server again at the next run online when $case, and the queue goes out', async ({ start }) => {
  const desktop = installSignedInDesktop(true);
  desktop.addPending(1);
  syncEngine.setTenant('t1');
  start();
  const detach = attachWorkspaceSync('t1', false);
  await syncEngine.runAfterNow();
  expect(cloud.push).not.toHaveBeenCalled();

  setBrowserOnline(true);
  await syncEngine.flush();
  await vi.waitFor(() => expect(cloud.push).toHaveBeenCalledTimes(1));
  detach();
});

it.each([
  { case: 'a server that says it is not ready', isOfflineSession: false, ready: false },
  { case: 'a session unlocked offline', isOfflineSession: true, ready: true },
])('never pushes for $case, run after run', async ({ isOfflineSession, ready }) => {
  const desktop = installSignedInDesktop(true);
  desktop.addPending(1);
  cloud.getOfflineCapabilities.mockResolvedValue({ cloudWorkerReady: ready });
  syncEngine.setTenant('t1');
  const detach = attachWorkspaceSync('t1', isOfflineSession);
  for (let run = 0; run < 3; run += 1) await syncEngine.runAfterNow();
  expect(cloud.getOfflineCapabilities).toHaveBeenCalledTimes(isOfflineSession ? 0 : 1);
  expect(cloud.push).not.toHaveBeenCalled();
  detach();
});

it('asks nothing again for a workspace that went away', async () => {
  installSignedInDesktop(true).addPending(1);
  cloud.getOfflineCapabilities.mockRejectedValueOnce(new ApiNetworkError());
  syncEngine.setTenant('t1');
  attachWorkspaceSync('t1', false)();
  await syncEngine.runAfterNow();
  await syncEngine.runAfterNow();
  expect(cloud.getOfflineCapabilities).toHaveBeenCalledTimes(1);
});
