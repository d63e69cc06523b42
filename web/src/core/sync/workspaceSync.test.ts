import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { installSignedInDesktop, removeSignedInDesktop } from '../../test-support/signedInDesktop';
import { syncEngine } from './syncEngine';
import { attachWorkspaceSync } from './workspaceSync';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));
const cloud = vi.hoisted(() => ({
  registerDevice: vi.fn(async () => undefined),
  push: vi.fn(async (_tenantId: string, _deviceId: string, operations: { id: string }[]) => ({
    results: operations.map((operation) => ({ operationId: operation.id, status: 'applied' })),
  })),
  pull: vi.fn(async () => ({ events: [], hasMore: false, nextCursor: 0 })),
}));
vi.mock('./cloudSyncTransport', () => ({
  getOfflineCapabilities: async () => ({ cloudWorkerReady: true }),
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
