import { invokeDesktopCommand } from './desktopBridge';
import type {
  AcceptOperation,
  ConflictOperation,
  EnqueueOperation,
  ExpectedScope,
  JsonObject,
  LocalProjection,
  OfflineSession,
  OnlineSessionGrant,
  OperationKind,
  OutboxOperation,
  OutboxStatus,
  PullBatch,
  ResumeSession,
  RetryOperation,
} from './desktopRecords';
import { forgetGrantScope, rememberGrantScope } from './offlineGrantScope';

// The fourteen offline commands of the desktop store, one operation each.
export const desktopOffline = {
  cacheGet: <T = JsonObject>(key: string, scope?: ExpectedScope) =>
    invokeDesktopCommand<T | null>('desktop_offline_cache_get', { key, expectedScope: scope }),
  cachePut: (key: string, value: JsonObject, scope?: ExpectedScope) =>
    invokeDesktopCommand<null>('desktop_offline_cache_put', { input: { key, value }, expectedScope: scope }),
  accept: (record: AcceptOperation) => invokeDesktopCommand<null>('desktop_offline_accept', { input: record }),
  applyPull: (batch: PullBatch) => invokeDesktopCommand<null>('desktop_offline_apply_pull', { batch }),
  claim: (limit = 100) => invokeDesktopCommand<OutboxOperation[]>('desktop_offline_claim', { limit }),
  conflict: (record: ConflictOperation) => invokeDesktopCommand<null>('desktop_offline_conflict', { input: record }),
  deviceId: () => invokeDesktopCommand<string>('desktop_offline_device_id'),
  enqueue: (record: EnqueueOperation) =>
    invokeDesktopCommand<OutboxOperation>('desktop_offline_enqueue', { input: record }),
  grant: async (record: OnlineSessionGrant) => {
    const session = await invokeDesktopCommand<OfflineSession>('desktop_offline_grant', { input: record });
    rememberGrantScope(session);
    return session;
  },
  logout: async (revoke: boolean, scope?: ExpectedScope) => {
    await invokeDesktopCommand<null>('desktop_offline_logout', { revokeGrant: revoke, expectedScope: scope });
    forgetGrantScope();
    return null;
  },
  projection: (kind: OperationKind, aggregateKey: string) =>
    invokeDesktopCommand<LocalProjection | null>('desktop_offline_projection', { aggregateKey, kind }),
  resume: async (record: ResumeSession) => {
    const session = await invokeDesktopCommand<OfflineSession>('desktop_offline_resume', { input: record });
    rememberGrantScope(session);
    return session;
  },
  retry: (record: RetryOperation) => invokeDesktopCommand<null>('desktop_offline_retry', { input: record }),
  status: () => invokeDesktopCommand<OutboxStatus>('desktop_offline_status'),
};
