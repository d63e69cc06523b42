import { isOfflineDesktop } from '../desktop/desktopBridge';
import type { ExpectedScope } from '../desktop/desktopRecords';
import { currentGrantScope } from '../desktop/offlineGrantScope';

// A write queues in the desktop outbox only offline and only for the tenant of
// this launch's offline grant: the outbox pushes with that tenant's header, so
// another tenant's write takes the online road (and fails there without a connection).
// The answer is the grant's scope when the write queues, else null.
export function offlineRouteScope(tenantId: string): ExpectedScope | null {
  const scope = currentGrantScope();
  return isOfflineDesktop() && scope?.tenantId === tenantId ? scope : null;
}

export function routesOffline(tenantId: string): boolean {
  return offlineRouteScope(tenantId) !== null;
}
