import type { DataChangeTopic } from '../bus/dataChangeBus';
import type { JsonObject, OperationKind, OutboxOperation } from '../desktop/desktopRecords';

export type SyncPhase = 'synced' | 'syncing' | 'offline' | 'error';

/** Why the last run failed: the server gave no answer, or anything else. */
export type SyncRunFailure = 'unreachable' | 'failed';

// What the sidebar shows of the outbox. The counts are the outbox's own; a
// failed run is told apart, so that it never reads as operations to review.
export interface SyncSnapshot {
  conflictCount: number;
  errorCount: number;
  pendingCount: number;
  phase: SyncPhase;
  tenantId?: string;
  runFailure?: SyncRunFailure;
}

export interface OfflineQueuedResult {
  dianStatus?: 'pending_sync';
  offlineQueued: true;
  operationId: string;
  queuedAt: string;
}

export interface OfflineCapabilities {
  cloudWorkerReady: boolean;
}

export interface OfflinePushResultEntry {
  operationId: string;
  status: string;
  cursor?: number;
  serverResult?: JsonObject;
  message?: string;
}

export interface OfflinePushResult {
  results: OfflinePushResultEntry[];
}

interface OfflinePullEvent {
  kind: OperationKind;
  aggregateKey: string;
  payload: JsonObject;
  aggregateVersion: number;
  serverResult?: JsonObject;
  /** Which pushed operation, from which device, the server logged the change for. */
  operationId?: string;
  deviceId?: string;
}

export interface OfflinePullPage {
  events: OfflinePullEvent[];
  hasMore: boolean;
  nextCursor: number;
}

export interface CloudSyncTransport {
  registerDevice(tenantId: string, deviceId: string): Promise<void>;
  push(tenantId: string, deviceId: string, operations: OutboxOperation[]): Promise<OfflinePushResult>;
  pull(tenantId: string, cursor: number): Promise<OfflinePullPage>;
}

export interface QueuedOperation {
  kind: OperationKind;
  aggregateKey: string;
  payload: JsonObject;
}

export const defaultSyncTopics: readonly DataChangeTopic[] = [
  'cash',
  'commercial',
  'inventory',
  'portfolio',
  'products',
  'sales',
];

export function isOfflineQueued(result: unknown): result is OfflineQueuedResult {
  return typeof result === 'object' && result !== null && (result as { offlineQueued?: unknown }).offlineQueued === true;
}
