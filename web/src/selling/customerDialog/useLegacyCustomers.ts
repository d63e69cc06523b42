import { useEffect, useState } from 'react';
import { mergeLegacyCustomers } from '../../cash';
import type { Customer } from '../records/customer';

interface MergeOutcome {
  customers: readonly Customer[];
  tenantId: string;
  retryCount: number;
  merged: Customer[] | null;
}

export interface LegacyCustomers {
  /** The customers to list: the merged ones once merged, else the given ones. */
  shown: readonly Customer[];
  loading: boolean;
  failed: boolean;
}

/**
 * Merges the legacy tenant's imported customers into the given list. The given list must be the
 * commercial bootstrap's own, never one merged already; a failed merge leaves it as it is.
 */
export function useLegacyCustomers(customers: readonly Customer[], tenantId: string, legacyInvoicing: boolean, retryCount: number): LegacyCustomers {
  const [outcome, setOutcome] = useState<MergeOutcome | null>(null);

  useEffect(() => {
    if (!legacyInvoicing) return undefined;
    let current = true;
    const settle = (merged: Customer[] | null) => {
      if (current) setOutcome({ customers, tenantId, retryCount, merged });
    };
    mergeLegacyCustomers(tenantId, customers).then(settle, () => settle(null));
    return () => {
      current = false;
    };
  }, [customers, tenantId, legacyInvoicing, retryCount]);

  if (!legacyInvoicing) return { shown: customers, loading: false, failed: false };
  const settled = outcome !== null && outcome.customers === customers && outcome.tenantId === tenantId && outcome.retryCount === retryCount;
  if (!settled) return { shown: customers, loading: true, failed: false };
  return { shown: outcome.merged ?? customers, loading: false, failed: outcome.merged === null };
}
