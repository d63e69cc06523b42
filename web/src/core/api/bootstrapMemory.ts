// The window's memory caches of the two reference-data loads. They live apart
// from the loads so that the access reset can empty them without importing them.

export interface MemoryEntry<T> {
  data: T;
  expiresAt: number;
}

export const commercialMemory = new Map<string, MemoryEntry<unknown>>();
export const commercialInFlight = new Map<string, Promise<unknown>>();
export const commercialInvalidations = new Map<string, number>();
export const inventoryMemory = new Map<string, MemoryEntry<unknown>>();
export const inventoryInFlight = new Map<string, Promise<unknown>>();

// The invalidation counters stay: an answer asked for before a reset must still not be kept.
export function clearBootstrapMemory(): void {
  commercialMemory.clear();
  commercialInFlight.clear();
  inventoryMemory.clear();
  inventoryInFlight.clear();
}

export function removeTenantEntries(map: Map<string, unknown>, tenantId: string): void {
  const prefix = `${tenantId}:`;
  for (const key of [...map.keys()]) {
    if (key.startsWith(prefix)) map.delete(key);
  }
}
