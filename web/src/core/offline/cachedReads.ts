import { apiAccessGeneration } from '../api/apiAccess';
import { permissionsChangedError, sessionChangedError } from '../api/apiErrors';
import { apiRequest } from '../api/apiRequest';
import { readHostedSession } from '../api/hostedClient';
import { readThroughCache } from '../api/readThroughCache';
import { isBrowserOnline, isDesktopShell, isScopeMismatch } from '../desktop/desktopBridge';
import { desktopOffline } from '../desktop/desktopOffline';
import type { JsonObject } from '../desktop/desktopRecords';
import { isGrantScope } from '../desktop/offlineGrantScope';
import type { CashStatus } from '../records/cashRecords';
import { branchCashStatusKey, currentCashStatusKey, portfolioKey } from './cacheKeys';

export function loadPortfolio<T = unknown>(tenantId: string): Promise<T> {
  return readThroughCache(portfolioKey(tenantId), () => apiRequest<T>('/v1/portfolio', tenantId, {}), tenantId);
}

// The status is also kept as this device's current one, which an offline closing needs.
export async function loadCashStatus(branchId: string, tenantId: string): Promise<CashStatus> {
  const generation = apiAccessGeneration;
  const status = await readThroughCache(
    branchCashStatusKey(tenantId, branchId),
    () => apiRequest<CashStatus>(`/v1/cash-register/status?branchId=${encodeURIComponent(branchId)}`, tenantId, {}),
    tenantId,
  );
  if (isDesktopShell() && isBrowserOnline()) {
    const userId = (await readHostedSession())?.user?.id;
    if (userId && isGrantScope(tenantId, userId)) {
      try {
        await desktopOffline.cachePut(currentCashStatusKey(tenantId), status as unknown as JsonObject, { tenantId, userId });
      } catch (refusal) {
        if (isScopeMismatch(refusal)) throw sessionChangedError();
      }
    }
  }
  if (apiAccessGeneration !== generation) throw permissionsChangedError();
  return status;
}
