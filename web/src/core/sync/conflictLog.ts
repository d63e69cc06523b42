import { desktopOffline } from '../desktop/desktopOffline';
import type { OperationKind, OutboxOperation } from '../desktop/desktopRecords';
import { conflictDetail } from './conflictDetail';

// The desktop lists no outbox operations to the window, so every conflict the sync engine
// reports is also written down here, in the read cache of the active offline grant, for the
// operator to see what to redo.

export type ConflictEntry = { operationId: string; kind: OperationKind; occurredAt: string; reason: string; detail: string };

type ConflictLog = { entries: ConflictEntry[] };

const conflictLogKey = (tenantId: string) => `${tenantId}:offline-conflicts-v1`;

// The cache holds at most 1 MiB a value; the newest entries that fit half of it are kept.
const logBudgetBytes = 512 * 1024;
const encoder = new TextEncoder();

function newestFirst(entries: ConflictEntry[]): ConflictEntry[] {
  return [...entries].sort((a, b) => Date.parse(b.occurredAt) - Date.parse(a.occurredAt));
}

function withinBudget(entries: ConflictEntry[]): ConflictEntry[] {
  let bytes = 0;
  const kept: ConflictEntry[] = [];
  for (const entry of entries) {
    bytes += encoder.encode(JSON.stringify(entry)).length + 1;
    if (bytes > logBudgetBytes) break;
    kept.push(entry);
  }
  return kept;
}

async function storedEntries(tenantId: string): Promise<ConflictEntry[]> {
  const stored = await desktopOffline.cacheGet<Partial<ConflictLog>>(conflictLogKey(tenantId));
  return Array.isArray(stored?.entries) ? stored.entries : [];
}

// One write at a time, so conflicts reported together all land in the list.
let writes: Promise<void> = Promise.resolve();

export function recordConflict(tenantId: string, operation: OutboxOperation, reason: string): Promise<void> {
  const write = writes.then(async () => {
    const entry: ConflictEntry = {
      operationId: operation.id,
      kind: operation.kind,
      occurredAt: operation.occurredAt,
      reason,
      detail: conflictDetail(operation),
    };
    const others = (await storedEntries(tenantId)).filter((stored) => stored.operationId !== operation.id);
    const log: ConflictLog = { entries: withinBudget(newestFirst([entry, ...others])) };
    await desktopOffline.cachePut(conflictLogKey(tenantId), log);
  });
  // The outbox already holds the conflict; an entry that cannot be written only leaves it out
  // of the list, which then counts it among the ones it cannot describe.
  writes = write.catch((failure: unknown) => console.warn('offline conflict log: not recorded:', failure));
  return writes;
}

/** The recorded conflicts, newest first. */
export async function readConflicts(tenantId: string): Promise<ConflictEntry[]> {
  await writes;
  return storedEntries(tenantId);
}
