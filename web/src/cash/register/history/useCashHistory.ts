import { useRemoteData } from '../../../core/ui';
import { historyTexts } from './historyTexts';
import { loadCashHistory } from './loadCashHistory';

const reloadTopics = ['cash'] as const;

/**
 * The report of the period, loaded again on another tenant, branch or bound and whenever the cash
 * changes in any window; a newer load aborts the previous one. `report` is absent while loading.
 */
export function useCashHistory(tenantId: string, branchId: string, start: string, end: string) {
  const remote = useRemoteData(
    (signal) =>
      loadCashHistory(tenantId, branchId, start, end, signal).catch((failure: unknown) => {
        throw failure instanceof Error && failure.message ? failure : new Error(historyTexts.load.fallback);
      }),
    [branchId, start, end],
    { tenantId, topics: reloadTopics },
  );
  return { report: remote.loading ? undefined : remote.data, loading: remote.loading, error: remote.loading ? null : remote.error, reload: remote.reload };
}
