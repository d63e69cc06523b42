import { invalidateCommercialBootstrap, loadCommercialBootstrap, loadInventoryBootstrap } from '../api/bootstrapCaches';
import type { OutboxOperation } from '../desktop/desktopRecords';
import { cachedCurrentCashStatus } from './cashStatusCache';
import { loadCashStatus, loadPortfolio } from './cachedReads';

// An operation the server refused had already changed the cached figures it spends (balances,
// stock, the shift's cash) when it was queued. Once the outbox has nothing left to push, those
// figures are read again from the server, so that the device does not go on, offline again,
// with money or stock that never moved.

function payloadText(operation: OutboxOperation, member: string): string | undefined {
  const value = operation.payload[member];
  return typeof value === 'string' && value ? value : undefined;
}

// The branch whose shift the operation counted in; a closing names only its session.
async function branchOf(tenantId: string, operation: OutboxOperation): Promise<string | undefined> {
  if (operation.kind !== 'cash.close') return payloadText(operation, 'branchId');
  const current = await cachedCurrentCashStatus(tenantId).catch(() => null);
  return current?.session?.id === payloadText(operation, 'sessionId') ? current?.session?.branchId : undefined;
}

export async function refreshFiguresAfterConflicts(tenantId: string, refused: readonly OutboxOperation[]): Promise<void> {
  const kinds = new Set(refused.map((operation) => operation.kind));
  const reads: Promise<unknown>[] = [];
  if (kinds.has('sale.create') || kinds.has('portfolio.payment')) {
    invalidateCommercialBootstrap(tenantId);
    reads.push(loadCommercialBootstrap(tenantId), loadPortfolio(tenantId));
  }
  if (kinds.has('sale.create') || kinds.has('inventory.movement')) reads.push(loadInventoryBootstrap(tenantId, { force: true }));
  const branches = new Set(await Promise.all(refused.map((operation) => branchOf(tenantId, operation))));
  for (const branchId of branches) if (branchId) reads.push(loadCashStatus(branchId, tenantId));
  for (const read of await Promise.allSettled(reads)) {
    if (read.status === 'rejected') console.warn('offline figures: not read again after a conflict:', read.reason);
  }
}
