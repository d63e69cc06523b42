// The saved purchases of a period, newest first as the server lists them.
import { apiRequest } from '../../core/api/apiRequest';
import type { Purchase } from '../records/purchase';

export interface PurchaseListFilters {
  from?: string;
  supplierId?: string;
  to?: string;
}

export interface PurchaseList {
  purchases: Purchase[];
}

/** The server's largest page; a period is read whole. */
const purchaseListLimit = 5000;

export function purchaseListPath(filters: PurchaseListFilters = {}): string {
  const query = new URLSearchParams({ limit: String(purchaseListLimit) });
  for (const key of ['from', 'supplierId', 'to'] as const) {
    const value = filters[key];
    if (value) query.set(key, value);
  }
  return `/v1/purchases?${query.toString()}`;
}

export function listPurchases(tenantId: string, filters: PurchaseListFilters = {}, signal?: AbortSignal): Promise<PurchaseList> {
  return apiRequest<PurchaseList>(purchaseListPath(filters), tenantId, signal ? { signal } : {});
}
