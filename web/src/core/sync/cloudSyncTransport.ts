import { apiRequest, apiWrite } from '../api/apiRequest';
import type { OfflineCapabilities, CloudSyncTransport, OfflinePullPage, OfflinePushResult } from './syncRecords';

export function getOfflineCapabilities(tenantId: string): Promise<OfflineCapabilities> {
  return apiRequest<OfflineCapabilities>('/v1/offline/capabilities', tenantId, {});
}

// The remote side of the outbox, through the one gateway.
export function createCloudSyncTransport(): CloudSyncTransport {
  return {
    async registerDevice(tenantId, deviceId) {
      await apiWrite('POST', '/v1/offline/devices', tenantId, {
        deviceId,
        name: 'Tendral POS Desktop',
        platform: 'desktop',
      });
    },
    push(tenantId, deviceId, operations) {
      return apiWrite<OfflinePushResult>('POST', '/v1/offline/push', tenantId, { deviceId, operations });
    },
    pull(tenantId, cursor) {
      return apiRequest<OfflinePullPage>(`/v1/offline/pull?cursor=${cursor}&limit=100`, tenantId, {});
    },
  };
}
