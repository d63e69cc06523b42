import { useCallback, useEffect, useRef, useState, type DependencyList } from 'react';
import { subscribeDataChange, type DataChangeTopic } from '../bus/dataChangeBus';
import { usePageIsActive } from './pageActivity';

export interface RemoteDataOptions {
  tenantId: string;
  /** The data-change topics that make this data stale. */
  topics: readonly DataChangeTopic[];
  /** False holds the load back (for example until a choice is made). */
  enabled?: boolean;
}

export interface RemoteData<T> {
  /** The last answer; kept while a reload runs or fails. */
  data: T | undefined;
  loading: boolean;
  /** The message of the last load's failure, or null. */
  error: string | null;
  reload(): void;
}

function messageOf(error: unknown): string {
  return error instanceof Error ? error.message : String(error);
}

/**
 * Runs the caller's `load` (its requests, caches and all) and keeps its answer; loads again when
 * `deps` change, when another part of the app announces one of `topics` for the tenant, and when
 * the page's tab is shown again. A hidden page ignores announcements: showing it reloads anyway.
 * Answers of a load that a newer one or the unmount has overtaken are dropped and their requests
 * aborted.
 */
export function useRemoteData<T>(load: (signal: AbortSignal) => Promise<T>, deps: DependencyList, options: RemoteDataOptions): RemoteData<T> {
  const { tenantId, topics, enabled = true } = options;
  const pageActive = usePageIsActive();
  const [data, setData] = useState<T | undefined>(undefined);
  const [loading, setLoading] = useState(enabled);
  const [error, setError] = useState<string | null>(null);
  const latestLoad = useRef(load);
  const [generation, setGeneration] = useState(0);
  const topicKey = topics.join(' ');

  useEffect(() => {
    latestLoad.current = load;
  }, [load]);

  const reload = useCallback(() => setGeneration((value) => value + 1), []);

  useEffect(() => {
    if (!enabled) return undefined;
    const controller = new AbortController();
    // The request starts here, so this is where the page learns it is loading.
    // eslint-disable-next-line react-hooks/set-state-in-effect
    setLoading(true);
    latestLoad.current(controller.signal).then(
      (value) => {
        if (controller.signal.aborted) return;
        setData(value);
        setError(null);
        setLoading(false);
      },
      (failure: unknown) => {
        if (controller.signal.aborted) return;
        setError(messageOf(failure));
        setLoading(false);
      },
    );
    return () => controller.abort();
    // `deps` stand for what `load` reads, as in the hooks of React itself.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [enabled, tenantId, generation, ...deps]);

  useEffect(() => {
    if (!enabled || !pageActive) return undefined;
    return subscribeDataChange(tenantId, topicKey.split(' ').filter(Boolean) as DataChangeTopic[], reload);
  }, [enabled, pageActive, tenantId, topicKey, reload]);

  // Reload when the tab is shown again, not on the first render.
  const wasActive = useRef(pageActive);
  useEffect(() => {
    if (pageActive && !wasActive.current) reload();
    wasActive.current = pageActive;
  }, [pageActive, reload]);

  return { data, loading, error, reload };
}
