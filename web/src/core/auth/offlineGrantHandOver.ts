import { rereadIntoGrantedCache } from '../api/bootstrapWarmUp';
import { desktopOffline } from '../desktop/desktopOffline';
import type { OnlineSessionGrant } from '../desktop/desktopRecords';
import { syncEngine } from '../sync/syncEngine';

/**
 * Hands the grant of an online sign-in to the desktop. The outbox belongs to the grant, so the
 * workspace's first sync runs found nothing to push: a run starts once the grant lands, and work
 * queued offline goes out now instead of at the next timer. A refused grant is ignored; the
 * online session goes on.
 */
export async function handOverOfflineGrant(grant: OnlineSessionGrant): Promise<void> {
  const granted = await desktopOffline.grant(grant).catch(() => null);
  if (!granted) return;
  rereadIntoGrantedCache(granted.tenantId);
  await syncEngine.runAfterNow();
}
