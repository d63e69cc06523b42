import { apiAccessGeneration, failIfAccessChanged } from '../api/apiAccess';
import { apiRequest } from '../api/apiRequest';
import { readHostedSession } from '../api/hostedClient';
import { putInReadCache, readThroughCache } from '../api/readThroughCache';
import { isDesktopShell, isWorkingOnline } from '../desktop/desktopBridge';
import { isGrantScope } from '../desktop/offlineGrantScope';
import type { CashStatus } from '../records/cashRecords';
import { branchCashStatusKey, currentCashStatusKey, portfolioKey } from './cacheKeys';

export function loadPortfolio<T = unknown>(tenantId: string): Promise<T> {
  return readThroughCache(portfolioKey(tenantId), () => apiRequest<T>('/v1/portfolio', tenantId, {}), tenantId);
}

/** Asks the server for the branch's register status, without the read cache. */
export function requestCashStatus(branchId: string, tenantId: string): Promise<CashStatus> {
  return apiRequest<CashStatus>(`/v1/cash-register/status?branchId=${encodeURIComponent(branchId)}`, tenantId, {});
}

// The status is also kept as this device's current one, which an offline closing needs. A
// caller that already asked the server (`requestCashStatus`) hands its answer in as `asked`.
export async function loadCashStatus(branchId: string, tenantId: string, asked?: Promise<CashStatus>): Promise<CashStatus> {
  const generation = apiAccessGeneration;
  const status = await readThroughCache(branchCashStatusKey(tenantId, branchId), () => asked ?? requestCashStatus(branchId, tenantId), tenantId);
  if (isDesktopShell() && isWorkingOnline()) {
    const userId = (await readHostedSession())?.user?.id;
    if (userId && isGrantScope(tenantId, userId)) {
      await putInReadCache(currentCashStatusKey(tenantId), status, { tenantId, userId });
    }
  }
  failIfAccessChanged(generation);
  return status;
}
