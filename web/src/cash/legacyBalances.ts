import type { Customer } from './customerRecord';
import { loadLegacyCustomers } from './legacyCustomers';
import { isLegacyDataTenant } from './legacyIdentity';
import { loadLegacyReceivables } from './legacyReceivables';
import type { Receivable } from './receivableRecord';

/** The customers with what they owe on imported documents added to their balances. */
export function addLegacyBalances(tenantId: string, customers: readonly Customer[], receivables: readonly Receivable[]): Customer[] {
  if (!isLegacyDataTenant(tenantId)) return [...customers];
  const owed = new Map<string, number>();
  for (const receivable of receivables) {
    owed.set(receivable.customerId, (owed.get(receivable.customerId) ?? 0) + receivable.balanceCop);
  }
  return customers.map((customer) => {
    const legacy = owed.get(customer.id);
    return legacy === undefined ? customer : { ...customer, outstandingBalanceCop: customer.outstandingBalanceCop + legacy };
  });
}

/**
 * The tenant's own customers (as the commercial bootstrap gives them) with the imported customers
 * and their balances merged in. Give it the bootstrap's list, never a merged one: merging twice
 * adds the imported balances twice.
 */
export async function mergeLegacyCustomers(tenantId: string, customers: readonly Customer[]): Promise<Customer[]> {
  if (!isLegacyDataTenant(tenantId)) return [...customers];
  const merged = await loadLegacyCustomers(tenantId, customers);
  const receivables = await loadLegacyReceivables(tenantId, merged);
  return addLegacyBalances(tenantId, merged, receivables);
}
