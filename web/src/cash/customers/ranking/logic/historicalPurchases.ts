import type { Customer } from '../../../customerRecord';
import type { Receivable } from '../../../receivableRecord';

/** What a customer bought before this system, as the imported documents tell it. */
export interface HistoricalPurchases {
  count: number;
  totalCop: number;
  lastPurchaseAt?: string;
}

/** The later of two timestamps (text comparison, as the imported data writes them). */
export function laterTimestamp(first: string | undefined, second: string | undefined): string | undefined {
  if (!first) return second || undefined;
  if (!second) return first;
  return second > first ? second : first;
}

/**
 * Per customer, the imported documents counted as purchases. A row tied to a sale is already in
 * that sale's figures, and the import's balance is the only value it has, so an unreadable or
 * negative one is left out rather than lowering the total.
 */
export function historicalPurchaseTotals(legacyReceivables: readonly Receivable[]): Map<string, HistoricalPurchases> {
  const seen = new Set<string>();
  const totals = new Map<string, HistoricalPurchases>();
  for (const row of legacyReceivables) {
    if (row.saleId || seen.has(row.id)) continue;
    if (!Number.isFinite(row.principalCop) || row.principalCop < 0) continue;
    seen.add(row.id);
    const entry = totals.get(row.customerId) ?? { count: 0, totalCop: 0 };
    entry.count += 1;
    entry.totalCop += row.principalCop;
    entry.lastPurchaseAt = laterTimestamp(entry.lastPurchaseAt, row.issuedAt);
    totals.set(row.customerId, entry);
  }
  return totals;
}

/** The customers with their imported purchases added to what this system recorded. */
export function addHistoricalPurchases(customers: readonly Customer[], historical: ReadonlyMap<string, HistoricalPurchases>): Customer[] {
  if (historical.size === 0) return [...customers];
  return customers.map((customer) => {
    const extra = historical.get(customer.id);
    if (!extra) return customer;
    return {
      ...customer,
      purchaseCount: customer.purchaseCount + extra.count,
      totalPurchasesCop: customer.totalPurchasesCop + extra.totalCop,
      lastPurchaseAt: laterTimestamp(customer.lastPurchaseAt, extra.lastPurchaseAt),
    };
  });
}
