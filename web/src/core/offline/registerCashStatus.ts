import { isDesktopShell } from '../desktop/desktopBridge';
import { desktopOffline } from '../desktop/desktopOffline';
import { currentGrantScope } from '../desktop/offlineGrantScope';
import type { CashStatus } from '../records/cashRecords';
import { cachedBranchCashStatus } from './cashStatusCache';
import { loadCashStatus } from './cachedReads';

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

/** The register's status as the cash page shows it: `loadCashStatus`, or the queued opening or closing still to be pushed. */
export async function loadRegisterCashStatus(branchId: string, tenantId: string): Promise<CashStatus> {
  if (isDesktopShell() && currentGrantScope()?.tenantId === tenantId) {
    const queued = await queuedRegisterStatus(tenantId, branchId).catch(() => null);
    if (queued) return queued;
  }
  return loadCashStatus(branchId, tenantId);
}
