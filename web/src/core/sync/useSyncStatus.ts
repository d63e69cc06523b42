import { useEffect, useSyncExternalStore } from 'react';
import { syncEngine } from './syncEngine';
import type { SyncSnapshot } from './syncRecords';

// The workspace's view of the outbox; the engine follows the workspace's tenant.
export function useSyncStatus(tenantId: string): SyncSnapshot {
  useEffect(() => {
    syncEngine.setTenant(tenantId);
  }, [tenantId]);
  return useSyncExternalStore(syncEngine.subscribe, syncEngine.getSnapshot);
}
