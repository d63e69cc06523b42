import type { Session } from '@supabase/supabase-js';
import { isOfflineDesktop } from '../desktop/desktopBridge';
import { currentGrantScope } from '../desktop/offlineGrantScope';
import { readHostedSession } from './hostedClient';

// Whose copies a cached read uses. The hosted session lives only as long as the
// window, so a launch without a connection has none: offline, the reader is
// the user this device was unlocked for.
export interface CacheReader {
  /** The user in the desktop read cache's keys. */
  userId: string;
  /** The user, or the token when the session names none, in the in-memory caches' keys. */
  identity: string;
  /** When the session's token expires (seconds), so that a renewed token starts fresh memory entries; 0 offline. */
  tokenExpiry: number;
}

function readerOfSession(session: Session): CacheReader {
  const userId = session.user?.id;
  return { userId: userId || 'unidentified', identity: userId || session.access_token, tokenExpiry: session.expires_at ?? 0 };
}

/** The reader of this window's cached reads; null when nobody is signed in or unlocked. */
export async function currentCacheReader(): Promise<CacheReader | null> {
  if (isOfflineDesktop()) {
    const scope = currentGrantScope();
    return scope && { userId: scope.userId, identity: scope.userId, tokenExpiry: 0 };
  }
  const session = await readHostedSession();
  return session && readerOfSession(session);
}

// The names of the tenant's read models that offline writes also spend from.
export const commercialBootstrapName = 'commercial-bootstrap-v2';
export const inventoryBootstrapName = 'inventory-bootstrap-v2';

/** The read cache's key of one of the reader's read models of the tenant. */
export function readerCacheKey(tenantId: string, reader: Pick<CacheReader, 'userId'>, name: string): string {
  return [tenantId, reader.userId, name].join(':');
}
