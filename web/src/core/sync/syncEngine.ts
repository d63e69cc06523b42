import { ApiNetworkError } from '../api/apiErrors';
import { readHostedSession } from '../api/hostedClient';
import { publishDataChange, type DataChangeTopic } from '../bus/dataChangeBus';
import { isDesktopShell, isWorkingOnline } from '../desktop/desktopBridge';
import { desktopOffline } from '../desktop/desktopOffline';
import type { OutboxOperation, PullBatch } from '../desktop/desktopRecords';
import { isGrantScope } from '../desktop/offlineGrantScope';
import { aggregateVersionOf } from './aggregateVersion';
import { recordConflict } from './conflictLog';
import {
  defaultSyncTopics,
  type CloudSyncTransport,
  type OfflinePullPage,
  type OfflinePushResultEntry,
  type OfflineQueuedResult,
  type QueuedOperation,
  type SyncSnapshot,
} from './syncRecords';
import { syncTexts } from './syncTexts';

function messageOf(failure: unknown): string {
  // A desktop refusal is a bare text and so carries no message of its own.
  return failure instanceof Error && failure.message ? failure.message : syncTexts.syncFailed;
}

function sameSnapshot(a: SyncSnapshot, b: SyncSnapshot): boolean {
  return (
    a.conflictCount === b.conflictCount &&
    a.errorCount === b.errorCount &&
    a.pendingCount === b.pendingCount &&
    a.phase === b.phase &&
    a.tenantId === b.tenantId &&
    a.runFailure === b.runFailure
  );
}

function pullBatchOf(page: OfflinePullPage): PullBatch {
  const events = page.events.map(({ serverResult, ...event }) => ({
    ...event,
    payload: serverResult ?? event.payload,
  }));
  return { events, hasMore: page.hasMore, nextCursor: page.nextCursor };
}

// The most operations the desktop hands out in one claim.
const claimLimit = 100;

// A server that says there is more without moving the cursor would be asked forever.
function cursorAdvanced(previous: number, next: number): boolean {
  return typeof next === 'number' && next > previous;
}

/** Reads again what operations the server refused had changed in the read cache. */
export type ConflictRefresh = (tenantId: string, refused: readonly OutboxOperation[]) => Promise<void>;

// Drains the desktop outbox to the remote API server and pulls remote changes.
export class SyncEngine {
  private tenantId: string | undefined;
  private transport: CloudSyncTransport | null = null;
  private readonly listeners = new Set<() => void>();
  private registeredTenant: string | null = null;
  private snapshot: SyncSnapshot;
  private running: Promise<void> | null = null;
  private conflictRefresh: ConflictRefresh | null = null;
  // How the workspace learns the transport again when its question to the server got no answer.
  private transportRequest: (() => void) | null = null;
  // Refused operations whose cached figures are still to be read again, by tenant.
  private readonly refused = new Map<string, OutboxOperation[]>();

  constructor() {
    this.snapshot = { conflictCount: 0, errorCount: 0, pendingCount: 0, phase: isWorkingOnline() ? 'synced' : 'offline' };
  }

  getSnapshot = (): SyncSnapshot => this.snapshot;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  setTenant(tenantId: string): void {
    this.tenantId = tenantId;
    this.registeredTenant = null;
    this.refreshStatus().catch((failure: unknown) => this.markFailed(failure));
    if (isWorkingOnline()) void this.flush();
  }

  /** Called after a run that leaves nothing waiting in the outbox, with the operations refused since the last call. */
  setConflictRefresh(refresh: ConflictRefresh | null): void {
    this.conflictRefresh = refresh;
  }

  configureCloudTransport(transport: CloudSyncTransport | null): void {
    this.transport = transport;
    this.transportRequest = null;
    this.registeredTenant = null;
  }

  /** Called by the next run online that finds no transport, once; configuring a transport (or none) forgets it. */
  requestTransportAtNextRun(request: () => void): void {
    this.transportRequest = request;
  }

  async enqueue(operation: QueuedOperation, topics: readonly DataChangeTopic[], electronic: boolean): Promise<OfflineQueuedResult> {
    if (!isDesktopShell()) throw new Error(syncTexts.queueOnlyOnDesktop);
    const baseVersion = await aggregateVersionOf(operation.kind, operation.aggregateKey);
    const stored = await desktopOffline.enqueue({
      aggregateKey: operation.aggregateKey,
      baseVersion,
      kind: operation.kind,
      payload: operation.payload,
    });
    await this.refreshStatus();
    if (isWorkingOnline()) void this.flush(topics);
    const result: OfflineQueuedResult = { offlineQueued: true, operationId: stored.id, queuedAt: stored.occurredAt };
    return electronic ? { dianStatus: 'pending_sync', ...result } : result;
  }

  // Triggers that fire during a run join it.
  flush(topics: readonly DataChangeTopic[] = defaultSyncTopics): Promise<void> {
    if (this.running) return this.running;
    const run = this.runOnce(topics)
      .catch((failure: unknown) => this.markFailed(failure))
      .finally(() => {
        if (this.running === run) this.running = null;
      });
    this.running = run;
    return run;
  }

  /** Settles after a run that started after this call: one in progress is awaited, then one more runs. */
  async runAfterNow(): Promise<void> {
    if (this.running) await this.running;
    await this.flush();
  }

  async refreshStatus(): Promise<void> {
    const online = isWorkingOnline();
    const nothingQueued = () =>
      this.update({ conflictCount: 0, errorCount: 0, pendingCount: 0, phase: online ? 'synced' : 'offline', tenantId: this.tenantId });
    if (!isDesktopShell()) {
      nothingQueued();
      return;
    }
    // Before the grant of this launch exists the desktop has no outbox session to
    // count; that is no failure to show the operator as work to review.
    const status = await desktopOffline.status().catch((failure: unknown) => {
      if (failure === syncTexts.noActiveOfflineSession) return null;
      throw failure;
    });
    if (!status) {
      nothingQueued();
      return;
    }
    const pendingCount = status.pending + status.inFlight + status.retryWait;
    const phase = !online
      ? 'offline'
      : status.conflicts > 0 || status.failed > 0
        ? 'error'
        : pendingCount > 0
          ? 'syncing'
          : 'synced';
    this.update({ conflictCount: status.conflicts, errorCount: status.failed, pendingCount, phase, tenantId: this.tenantId });
  }

  private update(next: SyncSnapshot): void {
    if (sameSnapshot(this.snapshot, next)) return;
    this.snapshot = next;
    for (const listener of [...this.listeners]) listener();
  }

  // The counts stay the outbox's: a server that did not answer leaves the
  // operations pending, not in error. With nothing to review, a run that got no
  // answer reads as no connection.
  private markFailed(failure: unknown): void {
    const runFailure = failure instanceof ApiNetworkError ? 'unreachable' : 'failed';
    const toReview = this.snapshot.conflictCount + this.snapshot.errorCount > 0;
    const phase = runFailure === 'unreachable' && !toReview ? 'offline' : 'error';
    this.update({ ...this.snapshot, phase, runFailure });
  }

  private requestMissingTransport(): void {
    const request = this.transportRequest;
    this.transportRequest = null;
    request?.();
  }

  // The outbox, the cursor and the read cache belong to the scope of the offline
  // grant; for another tenant or user of the workspace the queue waits.
  private async workspaceHoldsGrant(tenantId: string): Promise<boolean> {
    const session = await readHostedSession();
    return isGrantScope(tenantId, session?.user?.id);
  }

  private async runOnce(topics: readonly DataChangeTopic[]): Promise<void> {
    const tenantId = this.tenantId;
    const transport = this.transport;
    if (!transport && isWorkingOnline()) this.requestMissingTransport();
    if (!tenantId || !isWorkingOnline() || !transport || !isDesktopShell() || !(await this.workspaceHoldsGrant(tenantId))) {
      await this.refreshStatus();
      return;
    }
    this.update({ ...this.snapshot, phase: 'syncing', runFailure: undefined });

    const deviceId = await desktopOffline.deviceId();
    if (this.registeredTenant !== tenantId) {
      await transport.registerDevice(tenantId, deviceId);
      if (this.tenantId === tenantId && this.transport === transport) this.registeredTenant = tenantId;
    }

    const pushFailure = await this.pushAllDue(transport, tenantId, deviceId);
    if (await this.pullAll(transport, tenantId)) await this.refreshAfterConflicts(tenantId);

    publishDataChange(tenantId, topics);
    await this.refreshStatus();
    // The operations wait for their retry, but the server was not reached.
    if (pushFailure instanceof ApiNetworkError) this.markFailed(pushFailure);
  }

  // A day offline holds many batches: they all go out before the pull, which
  // waits for them. The run stops at a failed push, or at a batch of which the
  // server settled nothing, and leaves the rest to their retry.
  private async pushAllDue(transport: CloudSyncTransport, tenantId: string, deviceId: string): Promise<unknown> {
    for (;;) {
      const claimed = await desktopOffline.claim(claimLimit);
      if (claimed.length === 0) return undefined;
      const outcome = await this.pushClaimed(transport, tenantId, deviceId, claimed);
      if ('failure' in outcome) return outcome.failure;
      if (outcome.settled === 0) return undefined;
    }
  }

  // Gives back how many operations the server settled, or the failure of the push.
  private async pushClaimed(
    transport: CloudSyncTransport,
    tenantId: string,
    deviceId: string,
    claimed: OutboxOperation[],
  ): Promise<{ settled: number } | { failure: unknown }> {
    const reported = new Set<string>();
    let settled = 0;
    try {
      const answer = await transport.push(tenantId, deviceId, claimed);
      const results: OfflinePushResultEntry[] = Array.isArray(answer?.results) ? answer.results : [];
      for (const operation of claimed) {
        if (await this.report(tenantId, operation, results.find((entry) => entry?.operationId === operation.id))) settled += 1;
        reported.add(operation.id);
      }
    } catch (failure) {
      // Operations already accepted or in conflict keep their report; only the rest go back.
      const error = messageOf(failure);
      for (const operation of claimed) {
        if (!reported.has(operation.id)) await desktopOffline.retry({ error, operationId: operation.id });
      }
      return { failure };
    }
    return { settled };
  }

  // Whether the server settled the operation, one way or the other.
  private async report(tenantId: string, operation: OutboxOperation, result: OfflinePushResultEntry | undefined): Promise<boolean> {
    if (!result) {
      await desktopOffline.retry({ error: syncTexts.notConfirmed, operationId: operation.id });
      return false;
    }
    if (result.status === 'applied' || result.status === 'duplicate') {
      await desktopOffline.accept({
        cursor: result.cursor,
        operationId: operation.id,
        serverResult: result.serverResult,
        status: result.status,
      });
      return true;
    }
    const fallback = result.status === 'conflict' ? syncTexts.conflictDefault : syncTexts.rejectedDefault;
    const reason = result.message || fallback;
    await desktopOffline.conflict({ operationId: operation.id, reason, serverValue: result.serverResult });
    await recordConflict(tenantId, operation, reason);
    this.refused.set(tenantId, [...(this.refused.get(tenantId) ?? []), operation]);
    return true;
  }

  // Only once nothing waits: the server's figures would not yet count what is still to be pushed.
  private async refreshAfterConflicts(tenantId: string): Promise<void> {
    const refused = this.refused.get(tenantId);
    if (!refused || !this.conflictRefresh) return;
    this.refused.delete(tenantId);
    await this.conflictRefresh(tenantId, refused).catch((failure: unknown) => console.warn('sync: cached figures not read again:', failure));
  }

  // The pull waits for every operation of this device to be settled: one
  // waiting for its retry may already be applied on the server (its answer was
  // lost), and a change pulled before it is confirmed would only be older news.
  // Answers whether it pulled.
  private async pullAll(transport: CloudSyncTransport, tenantId: string): Promise<boolean> {
    const status = await desktopOffline.status();
    if (status.pending + status.inFlight + status.retryWait > 0) return false;
    let cursor = status.cursor;
    for (;;) {
      const page = await transport.pull(tenantId, cursor);
      await desktopOffline.applyPull(pullBatchOf(page));
      if (!page.hasMore || !cursorAdvanced(cursor, page.nextCursor)) return true;
      cursor = page.nextCursor;
    }
  }
}

export const syncEngine = new SyncEngine();
