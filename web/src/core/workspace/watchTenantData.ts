import { subscribeDataChange, type DataChangeTopic } from '../bus/dataChangeBus';

/**
 * Loads now and again whenever one of `topics` changes for the tenant, handing each result (or
 * `fallback` on failure) to `apply`; the returned stop drops results that arrive after it.
 */
export function watchTenantData<T>(
  tenantId: string,
  topics: readonly DataChangeTopic[],
  load: () => Promise<T>,
  apply: (value: T) => void,
  fallback: T,
): () => void {
  let current = true;
  const reload = () => {
    void load().then(
      (value) => current && apply(value),
      () => current && apply(fallback),
    );
  };
  reload();
  const unsubscribe = subscribeDataChange(tenantId, topics, reload);
  return () => {
    current = false;
    unsubscribe();
  };
}
