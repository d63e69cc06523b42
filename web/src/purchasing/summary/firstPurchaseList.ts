// "Resumen de compras" opens on this month's purchases of every supplier. The frame sends that
// list together with its reference data, and the summary's first load takes it instead of
// asking for it only once the reference data has arrived.
import { todayInBogota } from '../logic/purchaseText';
import { listPurchases, purchaseListPath, type PurchaseList, type PurchaseListFilters } from './purchasesApi';
import { currentMonthPeriod } from './purchasesInPeriod';

export interface FirstPurchaseList {
  path: string;
  answer: Promise<PurchaseList>;
}

export function sendFirstPurchaseList(tenantId: string): FirstPurchaseList {
  const filters = currentMonthPeriod(todayInBogota());
  const answer = listPurchases(tenantId, filters);
  // Its failure reaches the summary that takes it; untaken, it has nobody to tell.
  answer.catch(() => undefined);
  return { path: purchaseListPath(filters), answer };
}

/** The list sent ahead when it is the one asked for, otherwise a request of its own. */
export function purchaseListFor(tenantId: string, filters: PurchaseListFilters, signal: AbortSignal, sentAhead?: FirstPurchaseList): Promise<PurchaseList> {
  if (sentAhead && sentAhead.path === purchaseListPath(filters)) return sentAhead.answer;
  return listPurchases(tenantId, filters, signal);
}
