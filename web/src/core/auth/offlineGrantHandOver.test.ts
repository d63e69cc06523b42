import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { installFakeDesktop, removeFakeDesktop, setBrowserOnline, type FakeDesktop } from '../../test-support/fakeDesktop';
import { fakeSession, setHostedSession } from '../../test-support/fakeHostedClient';
import { signedInScope } from '../../test-support/signedInDesktop';
import type { OnlineSessionGrant } from '../desktop/desktopRecords';
import { syncEngine } from '../sync/syncEngine';
import { handOverOfflineGrant } from './offlineGrantHandOver';

vi.mock('../api/hostedClient', () => import('../../test-support/fakeHostedClient'));
// The cached reads of the granted tenant are not the subject here.
vi.mock('../api/bootstrapWarmUp', () => ({ rereadIntoGrantedCache: vi.fn() }));

const grant: OnlineSessionGrant = {
  ...signedInScope,
  loginIdentifier: 'direccion',
  offlineUnlockSecret: 'demo-direccion-2468',
  permissionSnapshot: {},
  expiresAt: '2030-01-01T00:00:00.000Z',
};

let desktop: FakeDesktop;
const cloud = {
  registerDevice: vi.fn(async () => undefined),
  push: vi.fn(async (_tenantId: string, _deviceId: string, operations: { id: string }[]) => ({
    results: operations.map((operation) => ({ operationId: operation.id, status: 'applied' })),
  })),
  pull: vi.fn(async () => ({ events: [], hasMore: false, nextCursor: 0 })),
};

// A launch signed in online with sales queued during an earlier offline session: the
// workspace has started its sync, before the grant of this sign-in exists.
async function workspaceStartedBeforeTheGrant(): Promise<void> {
  setBrowserOnline(true);
  setHostedSession(fakeSession(signedInScope.userId));
  desktop = installFakeDesktop(null);
  desktop.addPending(2);
  syncEngine.configureCloudTransport(cloud);
  syncEngine.setTenant(signedInScope.tenantId);
  await syncEngine.runAfterNow();
  expect(cloud.push).not.toHaveBeenCalled();
}

const states = () => [...desktop.operations.values()].map((entry) => entry.state);

beforeEach(() => {
  vi.clearAllMocks();
  sessionStorage.clear();
});
afterEach(() => {
  syncEngine.configureCloudTransport(null);
  removeFakeDesktop();
  sessionStorage.clear();
});

describe('the hand-over of an online sign-in\'s offline grant', () => {
  it('pushes the work queued offline as soon as the grant lands', async () => {
    await workspaceStartedBeforeTheGrant();
    await handOverOfflineGrant(grant);
    expect(cloud.push).toHaveBeenCalledTimes(1);
    expect(states()).toEqual(['accepted', 'accepted']);
    expect(syncEngine.getSnapshot()).toMatchObject({ pendingCount: 0, phase: 'synced' });
  });

  it('leaves the outbox waiting when the desktop refuses the grant', async () => {
    await workspaceStartedBeforeTheGrant();
    desktop.refuseNext('desktop_offline_grant', 'device blocked');
    await handOverOfflineGrant(grant);
    expect(cloud.push).not.toHaveBeenCalled();
    expect(states()).toEqual(['pending', 'pending']);
  });
});
