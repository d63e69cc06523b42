import { getCachedValue, putCachedValue } from '../desktop/readCache';
import type { JsonObject } from '../desktop/desktopRecords';
import type { CashStatus } from '../records/cashRecords';
import { branchCashStatusKey, currentCashStatusKey } from './cacheKeys';

// The cash statuses the offline routing writes: the branch's, and this device's
// current one, which an offline closing reads (no scope: the desktop uses its active session).

export function cachedBranchCashStatus(tenantId: string, branchId: string): Promise<CashStatus | null> {
  return getCachedValue<CashStatus>(branchCashStatusKey(tenantId, branchId));
}

export function cachedCurrentCashStatus(tenantId: string): Promise<CashStatus | null> {
  return getCachedValue<CashStatus>(currentCashStatusKey(tenantId));
}

export async function storeCashStatus(tenantId: string, branchId: string, status: CashStatus): Promise<void> {
  const value = status as unknown as JsonObject;
  await putCachedValue(currentCashStatusKey(tenantId), value);
  await putCachedValue(branchCashStatusKey(tenantId, branchId), value);
}

export async function storeBranchCashStatus(tenantId: string, branchId: string, status: CashStatus): Promise<void> {
  await putCachedValue(branchCashStatusKey(tenantId, branchId), status as unknown as JsonObject);
}

export async function storeCurrentCashStatus(tenantId: string, status: CashStatus): Promise<void> {
  await putCachedValue(currentCashStatusKey(tenantId), status as unknown as JsonObject);
}
