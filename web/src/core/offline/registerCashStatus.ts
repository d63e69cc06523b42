import { isDesktopShell, isWorkingOnline } from '../desktop/desktopBridge';
import { desktopOffline } from '../desktop/desktopOffline';
import { currentGrantScope } from '../desktop/offlineGrantScope';
import type { CashStatus } from '../records/cashRecords';
import { cachedBranchCashStatus } from './cashStatusCache';
import { loadCashStatus, requestCashStatus } from './cachedReads';

// Until the outbox has pushed an opening (or closing) made offline, the server
// still reports the register as it was before it, which would invite a second
// opening that later conflicts. So while such an operation waits, the register
// shows the status this device queued; the sync run that pushes it announces
// "cash", and the read after it finds the server's own status.

async function isWaitingInOutbox(kind: 'cash.open' | 'cash.close', aggregateKey: string): Promise<boolean> {
  const projection = await desktopOffline.projection(kind, aggregateKey);
  return projection?.syncStatus === 'pending';
}

async function queuedRegisterStatus(tenantId: string, branchId: string): Promise<CashStatus | null> {
  const cached = await cachedBranchCashStatus(tenantId, branchId);
  if (!cached?.session) return null;
  const outbox = await desktopOffline.status();
  // An operation refused by the server keeps its projection "pending" but is no longer waiting.
  if (outbox.pending + outbox.inFlight + outbox.retryWait === 0) return null;
  const waiting =
    (await isWaitingInOutbox('cash.open', `branch:${branchId}:cash`)) ||
    (await isWaitingInOutbox('cash.close', `cash-session:${cached.session.id}`));
  return waiting ? cached : null;
}

// The outbox is asked through the desktop, whose answers wait while the window paints the page
// (a frame, 20-40 ms), so the server is asked meanwhile. Its answer is kept only when nothing
// waits: a queued opening must not be overwritten in the read cache by the status before it.

/** The register's status as the cash page shows it: `loadCashStatus`, or the queued opening or closing still to be pushed. */
export async function loadRegisterCashStatus(branchId: string, tenantId: string): Promise<CashStatus> {
  if (!isDesktopShell() || currentGrantScope()?.tenantId !== tenantId) return loadCashStatus(branchId, tenantId);
  const asked = isWorkingOnline() ? requestCashStatus(branchId, tenantId) : undefined;
  // Dropped when the queued status is shown, or when the desktop went offline meanwhile.
  void asked?.catch(() => undefined);
  const queued = await queuedRegisterStatus(tenantId, branchId).catch(() => null);
  if (queued) return queued;
  return loadCashStatus(branchId, tenantId, asked);
}
