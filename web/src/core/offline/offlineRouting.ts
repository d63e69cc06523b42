import { isOfflineDesktop } from '../desktop/desktopBridge';
import { isGrantTenant } from '../desktop/offlineGrantScope';

// A write queues in the desktop outbox only offline and only for the tenant of
// this launch's offline grant: the outbox pushes with that tenant's header, so
// another tenant's write takes the online road (and fails there without a connection).
export function routesOffline(tenantId: string): boolean {
  return isOfflineDesktop() && isGrantTenant(tenantId);
}
