import { useCallback, useEffect, useRef, useState } from 'react';
import { subscribeDataChange } from '../../core/bus/dataChangeBus';
import { loadRegisterCashStatus } from '../../core/offline/registerCashStatus';
import type { CashStatus } from '../../core/records/cashRecords';

export interface RegisterStatus {
  /** Undefined while the selected branch's status has not loaded. */
  status: CashStatus | undefined;
  /**
   * Runs a request for the selected branch and hands its outcome on only while the branch is
   * still selected and the page still there; otherwise the answer is dropped.
   */
  forBranch<T>(request: () => Promise<T>): Promise<{ current: true; value: T } | { current: false }>;
  /** Shows an answer of the server (an opening, closing or authorisation) as the branch's status. */
  showStatus(status: CashStatus): void;
  /** Reads the status again without touching the form; resolves with it, or undefined when dropped or failed. */
  reload(): Promise<CashStatus | undefined>;
}

export interface RegisterStatusEvents {
  /** A status read after the branch changed: the page resets its form. */
  onLoaded(status: CashStatus): void;
  onLoadFailed(failure: unknown): void;
}

/**
 * The selected branch's register status: read when the branch changes, and again, without a
 * form reset, when "cash" or "sales" change for the tenant (even while the page is hidden).
 */
export function useRegisterStatus(tenantId: string, branchId: string, events: RegisterStatusEvents): RegisterStatus {
  const [status, setStatus] = useState<CashStatus | undefined>(undefined);
  // Which branch the page shows now; a write's answer is checked against it when it arrives.
  const shownBranch = useRef<{ branchId: string } | null>(null);
  const latestEvents = useRef(events);
  // Every read, answer shown, branch change and unmount takes the next number; a read whose
  // number is no longer the latest when it answers has been overtaken and is dropped.
  const readSequence = useRef(0);
  const loaded = useRef(false);

  useEffect(() => {
    latestEvents.current = events;
  }, [events]);

  const forBranch = useCallback(async <T,>(request: () => Promise<T>) => {
    const asked = shownBranch.current;
    const value = await request();
    return asked !== null && shownBranch.current === asked ? { current: true as const, value } : { current: false as const };
  }, []);

  const reload = useCallback(async () => {
    const asked = shownBranch.current;
    if (!asked?.branchId) return undefined;
    const sequence = ++readSequence.current;
    try {
      const fresh = await loadRegisterCashStatus(asked.branchId, tenantId);
      if (sequence !== readSequence.current) return undefined;
      setStatus(fresh);
      // A first status that a data-change brought after the branch's own read failed.
      if (!loaded.current) latestEvents.current.onLoaded(fresh);
      loaded.current = true;
      return fresh;
    } catch {
      // A failed background read leaves the status shown in place.
      return undefined;
    }
  }, [tenantId]);

  useEffect(() => {
    const shown = { branchId };
    shownBranch.current = shown;
    loaded.current = false;
    // Another branch: its predecessor's status must not show while this one's read runs.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    setStatus(undefined);
    if (!branchId) return undefined;
    const sequence = ++readSequence.current;
    loadRegisterCashStatus(branchId, tenantId).then(
      (fresh) => {
        if (sequence !== readSequence.current) return;
        loaded.current = true;
        setStatus(fresh);
        latestEvents.current.onLoaded(fresh);
      },
      (failure: unknown) => {
        if (sequence === readSequence.current) latestEvents.current.onLoadFailed(failure);
      },
    );
    const unsubscribe = subscribeDataChange(tenantId, ['cash', 'sales'], () => void reload());
    return () => {
      unsubscribe();
      readSequence.current += 1;
      if (shownBranch.current === shown) shownBranch.current = null;
    };
  }, [tenantId, branchId, reload]);

  const showStatus = useCallback((next: CashStatus) => {
    // Any read still on its way is older than this answer.
    readSequence.current += 1;
    loaded.current = true;
    setStatus(next);
  }, []);

  return { status, forBranch, showStatus, reload };
}
