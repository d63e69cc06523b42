import { useCallback, useEffect, useLayoutEffect, useRef, useState } from 'react';
import { loadCashStatus } from '../../core/offline/cachedReads';
import type { CashStatus } from '../../core/records/cashRecords';

export interface BranchCashStatusEvents {
  onLoaded(status: CashStatus): void;
  onLoadFailed(failure: unknown): void;
}

/**
 * The chosen branch's cash status, read on every activation and every change of branch or tenant.
 * An answer for a branch or tenant no longer chosen is dropped, so one branch's balance can never
 * show, or be saved, under another.
 */
export function useBranchCashStatus(tenantId: string, branchId: string, isActive: boolean, events: BranchCashStatusEvents) {
  const [status, setStatus] = useState<{ key: string; value: CashStatus } | undefined>(undefined);
  const chosen = useRef('');
  const latestEvents = useRef(events);
  const key = `${tenantId}\n${branchId}`;

  useEffect(() => {
    latestEvents.current = events;
  }, [events]);

  // Before the paint that follows the branch's arrival, not after it: a page that has just drawn
  // its loaded sections would otherwise hold the read back by a whole frame. The chosen key is set
  // first, so the read's answer is compared with the branch it was asked for.
  useLayoutEffect(() => {
    chosen.current = key;
  }, [key]);

  useLayoutEffect(() => {
    if (!isActive || !branchId) return;
    const asked = key;
    loadCashStatus(branchId, tenantId).then(
      (value) => {
        if (chosen.current !== asked) return;
        setStatus({ key: asked, value });
        latestEvents.current.onLoaded(value);
      },
      (failure: unknown) => {
        if (chosen.current === asked) latestEvents.current.onLoadFailed(failure);
      },
    );
  }, [isActive, branchId, tenantId, key]);

  /** Runs a write for the chosen branch and tells whether its answer still belongs to the card. */
  const forChosenBranch = useCallback(async <T,>(write: () => Promise<T>) => {
    const asked = chosen.current;
    const value = await write();
    return { current: chosen.current === asked, value };
  }, []);

  const showStatus = useCallback((value: CashStatus) => setStatus({ key: chosen.current, value }), []);

  // A status read for another branch or tenant is not this one's.
  return { status: status?.key === key ? status.value : undefined, forChosenBranch, showStatus };
}
