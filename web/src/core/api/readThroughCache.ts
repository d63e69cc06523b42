import { isDesktopShell, isOfflineDesktop, isScopeMismatch } from '../desktop/desktopBridge';
import type { ExpectedScope, JsonObject } from '../desktop/desktopRecords';
import { isGrantScope } from '../desktop/offlineGrantScope';
import { getCachedValue, putCachedValue } from '../desktop/readCache';
import { apiAccessGeneration, failIfAccessChanged } from './apiAccess';
import { ApiResponseError, isRetryableApiError, sessionChangedError } from './apiErrors';
import { apiTexts } from './apiTexts';
import { readHostedSession } from './hostedClient';

// Keeps an answer in the grant's read cache; a refusal other than a changed
// scope leaves it uncached but still answered, and is logged so that a read
// which later finds nothing offline can be traced to it.
export async function putInReadCache(key: string, value: unknown, scope: ExpectedScope): Promise<void> {
  try {
    await putCachedValue(key, value as JsonObject, scope);
  } catch (refusal) {
    if (isScopeMismatch(refusal)) throw sessionChangedError();
    console.warn(`desktop read cache: could not store "${key}":`, refusal);
  }
}

async function readOnline<T>(key: string, fetcher: () => Promise<T>, scope: ExpectedScope, generation: number) {
  let value: T;
  try {
    value = await fetcher();
  } catch (error) {
    if (!isRetryableApiError(error)) throw error;
    const cached = await getCachedValue<T>(key, scope);
    failIfAccessChanged(generation);
    if (cached !== null && cached !== undefined) return cached;
    throw error;
  }
  failIfAccessChanged(generation);
  await putInReadCache(key, value, scope);
  failIfAccessChanged(generation);
  return value;
}

async function readOffline<T>(key: string, generation: number): Promise<T> {
  const cached = await getCachedValue<T>(key);
  failIfAccessChanged(generation);
  if (cached === null || cached === undefined) throw new Error(apiTexts.nothingCachedOffline);
  return cached;
}

// A read that keeps its answer in the desktop read cache and falls back to it
// offline or after a passing failure. The cache belongs to the scope of this
// launch's offline grant: for any other tenant or user, online reads go
// straight to the server.
export async function readThroughCache<T>(cacheKey: string, fetcher: () => Promise<T>, tenantId: string): Promise<T> {
  if (!isDesktopShell()) return fetcher();
  const generation = apiAccessGeneration;
  if (isOfflineDesktop()) return readOffline<T>(cacheKey, generation);
  const session = await readHostedSession();
  const userId = session?.user?.id;
  if (!userId) throw new ApiResponseError(401, apiTexts.signInFirst);
  if (!isGrantScope(tenantId, userId)) return fetcher();
  return readOnline(cacheKey, fetcher, { tenantId, userId }, generation);
}
