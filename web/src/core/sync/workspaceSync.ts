import { isBrowserOnline, isDesktopShell } from '../desktop/desktopBridge';
import { createCloudSyncTransport, getOfflineCapabilities } from './cloudSyncTransport';
import { syncEngine } from './syncEngine';

// Run by the workspace whenever its tenant or its offline flag changes; the
// returned operation is called when that workspace goes away. A session
// unlocked offline never pushes: its queue goes out after the next online sign-in.
export function attachWorkspaceSync(tenantId: string, isOfflineSession: boolean): () => void {
  let current = true;
  syncEngine.configureCloudTransport(null);
  // A question that got no answer (the connection dropped, the server was away) is no
  // "not ready": the engine's next run online asks it again, or the session would
  // never push until the next sign-in.
  const askCapabilities = () => {
    getOfflineCapabilities(tenantId).then(
      (capabilities) => {
        if (!current || capabilities?.cloudWorkerReady !== true) return;
        syncEngine.configureCloudTransport(createCloudSyncTransport());
        // A run already under way started without the transport: the queue needs one after it.
        void syncEngine.runAfterNow();
      },
      () => {
        if (current) syncEngine.requestTransportAtNextRun(askCapabilities);
      },
    );
  };
  if (isDesktopShell() && !isOfflineSession) {
    if (isBrowserOnline()) askCapabilities();
    else syncEngine.requestTransportAtNextRun(askCapabilities);
  }
  return () => {
    current = false;
    syncEngine.configureCloudTransport(null);
  };
}
