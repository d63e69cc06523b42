import { isBrowserOnline, isDesktopShell } from '../desktop/desktopBridge';
import { createCloudSyncTransport, getOfflineCapabilities } from './cloudSyncTransport';
import { syncEngine } from './syncEngine';

// Run by the workspace whenever its tenant or its offline flag changes; the
// returned operation is called when that workspace goes away. A session
// unlocked offline never pushes: its queue goes out after the next online sign-in.
export function attachWorkspaceSync(tenantId: string, isOfflineSession: boolean): () => void {
  let current = true;
  syncEngine.configureCloudTransport(null);
  if (isDesktopShell() && !isOfflineSession && isBrowserOnline()) {
    getOfflineCapabilities(tenantId).then(
      (capabilities) => {
        if (!current || capabilities?.cloudWorkerReady !== true) return;
        syncEngine.configureCloudTransport(createCloudSyncTransport());
        // A run already under way started without the transport: the queue needs one after it.
        void syncEngine.runAfterNow();
      },
      () => {
        if (current) syncEngine.configureCloudTransport(null);
      },
    );
  }
  return () => {
    current = false;
    syncEngine.configureCloudTransport(null);
  };
}
