// The records that cross the desktop bridge (JSON with camelCase keys).

export type OperationKind = 'sale.create' | 'cash.open' | 'cash.close' | 'portfolio.payment' | 'inventory.movement';

export type JsonObject = { [key: string]: unknown };

export interface ExpectedScope {
  tenantId: string;
  userId: string;
}

export interface OnlineSessionGrant {
  tenantId: string;
  userId: string;
  loginIdentifier: string;
  offlineUnlockSecret: string;
  permissionSnapshot: JsonObject;
  expiresAt: string;
}

export interface ResumeSession {
  loginIdentifier: string;
  offlineUnlockSecret: string;
}

export interface OfflineSession {
  tenantId: string;
  userId: string;
  deviceId: string;
  permissionSnapshot: JsonObject;
  expiresAt: string;
}

export interface EnqueueOperation {
  kind: OperationKind;
  aggregateKey: string;
  baseVersion: number;
  payload: JsonObject;
}

export interface OutboxOperation {
  id: string;
  sequence: number;
  deviceId: string;
  kind: OperationKind;
  aggregateKey: string;
  baseVersion: number;
  occurredAt: string;
  payload: JsonObject;
  payloadHash: string;
}

export interface AcceptOperation {
  operationId: string;
  status: 'applied' | 'duplicate';
  cursor?: number;
  serverResult?: JsonObject;
}

export interface RetryOperation {
  operationId: string;
  error: string;
}

export interface ConflictOperation {
  operationId: string;
  reason: string;
  serverValue?: JsonObject;
}

interface RemoteChange {
  kind: OperationKind;
  aggregateKey: string;
  payload: JsonObject;
  aggregateVersion: number;
  /** The pushed operation the server logged the change for, so the desktop knows its own echo. */
  operationId?: string;
}

export interface PullBatch {
  events: RemoteChange[];
  hasMore: boolean;
  nextCursor: number;
}

export interface LocalProjection {
  kind: OperationKind;
  aggregateKey: string;
  value: JsonObject;
  aggregateVersion: number;
  syncStatus: 'pending' | 'accepted' | 'synced';
  cloudStatus: string | null;
}

export interface OutboxStatus {
  cursor: number;
  pending: number;
  inFlight: number;
  retryWait: number;
  conflicts: number;
  failed: number;
  dianPendingCloud: number;
}
