import { useEffect, useState, type Dispatch } from 'react';
import { subscribeDataChange } from '../../core/bus/dataChangeBus';
import { loadCashStatus } from '../../core/offline/cachedReads';
import type { CashStatus } from '../../core/records/cashRecords';
import type { SaleAction } from './saleState';

interface BranchStatus {
  branchId: string;
  status: CashStatus;
}

/**
 * The cash status of the chosen branch, loaded when the branch is set or changes and again on a
 * "cash" announcement. A failed load keeps none (and so shows no gate); an answer for a branch
 * no longer chosen is dropped.
 */
export function useBranchCashStatus(tenantId: string, branchId: string, dispatch: Dispatch<SaleAction>): CashStatus | undefined {
  const [loaded, setLoaded] = useState<BranchStatus | null>(null);

  useEffect(() => {
    if (!branchId) return undefined;
    let current = true;
    const load = () =>
      loadCashStatus(branchId, tenantId).then(
        (status) => {
          if (!current) return;
          setLoaded({ branchId, status });
          dispatch({ type: 'problemCleared' });
        },
        () => {
          if (current) setLoaded(null);
        },
      );
    void load();
    const stop = subscribeDataChange(tenantId, ['cash'], () => void load());
    return () => {
      current = false;
      stop();
    };
  }, [tenantId, branchId, dispatch]);

  return loaded?.branchId === branchId ? loaded.status : undefined;
}
