import type { CommercialBootstrap, InventoryBootstrap } from '../records/bootstrapRecords';
import { apiAccessGeneration, failIfAccessChanged } from './apiAccess';
import { ApiResponseError } from './apiErrors';
import { apiRequest } from './apiRequest';
import { apiTexts } from './apiTexts';
import {
  commercialInFlight,
  commercialInvalidations,
  commercialMemory,
  inventoryInFlight,
  inventoryMemory,
  removeTenantEntries,
  type MemoryEntry,
} from './bootstrapMemory';
import { commercialBootstrapName, currentCacheReader, inventoryBootstrapName, readerCacheKey } from './cacheReader';
import { readThroughCache } from './readThroughCache';

const commercialLifetimeMs = 2_000;
const inventoryLifetimeMs = 15_000;

function freshData<T>(entry: MemoryEntry<unknown> | undefined): T | undefined {
  return entry && entry.expiresAt > Date.now() ? (entry.data as T) : undefined;
}

// Registers the request in flight for its key until it settles; the entry is
// removed only while it is still the registered one.
function trackInFlight<T>(map: Map<string, Promise<unknown>>, key: string, request: Promise<T>): Promise<T> {
  map.set(key, request);
  const settle = () => {
    if (map.get(key) === request) map.delete(key);
  };
  void request.then(settle, settle);
  return request;
}

export async function loadInventoryBootstrap(
  tenantId: string,
  options: { force?: boolean } = {},
): Promise<InventoryBootstrap> {
  const reader = await currentCacheReader();
  if (!reader) throw new Error(apiTexts.signInFirst);
  // A renewed token starts a fresh entry, so the expiry is part of the key.
  const memoryKey = [tenantId, reader.identity, reader.tokenExpiry].join(':');
  if (!options.force) {
    const fresh = freshData<InventoryBootstrap>(inventoryMemory.get(memoryKey));
    if (fresh !== undefined) return fresh;
  }
  const running = inventoryInFlight.get(memoryKey);
  if (running) return running as Promise<InventoryBootstrap>;

  const generation = apiAccessGeneration;
  const request = readThroughCache(
    readerCacheKey(tenantId, reader, inventoryBootstrapName),
    () => apiRequest<InventoryBootstrap>('/v1/inventory/bootstrap', tenantId, {}),
    tenantId,
  ).then((data) => {
    failIfAccessChanged(generation);
    inventoryMemory.set(memoryKey, { data, expiresAt: Date.now() + inventoryLifetimeMs });
    return data;
  });
  return trackInFlight(inventoryInFlight, memoryKey, request);
}

export function invalidateInventoryBootstrap(tenantId: string): void {
  removeTenantEntries(inventoryMemory, tenantId);
}

export async function loadCommercialBootstrap(tenantId: string): Promise<CommercialBootstrap> {
  const reader = await currentCacheReader();
  if (!reader) throw new ApiResponseError(401, apiTexts.signInFirst);
  const memoryKey = [tenantId, reader.identity].join(':');
  const fresh = freshData<CommercialBootstrap>(commercialMemory.get(memoryKey));
  if (fresh !== undefined) return fresh;
  const running = commercialInFlight.get(memoryKey);
  if (running) return running as Promise<CommercialBootstrap>;

  const invalidation = commercialInvalidations.get(tenantId) ?? 0;
  const generation = apiAccessGeneration;
  const request = readThroughCache(
    readerCacheKey(tenantId, reader, commercialBootstrapName),
    () => apiRequest<CommercialBootstrap>('/v1/commercial/bootstrap', tenantId, { cache: 'no-store' }),
    tenantId,
  ).then((data) => {
    failIfAccessChanged(generation);
    // An answer asked for before an invalidation reaches its callers but is not kept.
    if ((commercialInvalidations.get(tenantId) ?? 0) === invalidation) {
      commercialMemory.set(memoryKey, { data, expiresAt: Date.now() + commercialLifetimeMs });
    }
    return data;
  });
  return trackInFlight(commercialInFlight, memoryKey, request);
}

export function invalidateCommercialBootstrap(tenantId: string): void {
  commercialInvalidations.set(tenantId, (commercialInvalidations.get(tenantId) ?? 0) + 1);
  removeTenantEntries(commercialMemory, tenantId);
  removeTenantEntries(commercialInFlight, tenantId);
}
