import { useCallback, useEffect, useState } from 'react';
import type { PriceList, ProductGroup } from '../records/product';
import { withCreated } from './catalogNames';
import { listPriceLists, listProductGroups } from './catalogRequests';
import { productCreateTexts as texts } from './productCreateTexts';

interface CatalogListsState {
  tenantId: string;
  loaded: boolean;
  priceLists: PriceList[];
  groups: ProductGroup[];
  /** The catalogue message: a failed load, or a group or list that could not be created. */
  message: string | null;
}

const emptyFor = (tenantId: string): CatalogListsState => ({ tenantId, loaded: false, priceLists: [], groups: [], message: null });

export function messageOf(error: unknown, fallback: string): string {
  return error instanceof Error && error.message ? error.message : fallback;
}

/**
 * The tenant's price lists and groups for the product form, loaded whenever the tenant changes.
 * Everything held belongs to one tenant: another tenant starts empty and loading, and an answer
 * that arrives after the tenant changed or the form closed is dropped.
 */
export function useCatalogLists(tenantId: string) {
  const [state, setState] = useState<CatalogListsState>(() => emptyFor(tenantId));
  const current = state.tenantId === tenantId ? state : emptyFor(tenantId);

  const update = useCallback(
    (change: (lists: CatalogListsState) => Partial<CatalogListsState>) =>
      setState((previous) => {
        const base = previous.tenantId === tenantId ? previous : emptyFor(tenantId);
        return { ...base, ...change(base) };
      }),
    [tenantId],
  );

  useEffect(() => {
    let answerWanted = true;
    Promise.all([listPriceLists(tenantId), listProductGroups(tenantId)]).then(
      ([priceLists, groups]) => {
        if (answerWanted) update(() => ({ loaded: true, priceLists, groups }));
      },
      (error: unknown) => {
        if (answerWanted) update(() => ({ loaded: true, message: messageOf(error, texts.listsLoadFailed) }));
      },
    );
    return () => {
      answerWanted = false;
    };
  }, [tenantId, update]);

  return {
    loading: !current.loaded,
    priceLists: current.priceLists,
    groups: current.groups,
    message: current.message,
    setMessage: useCallback((message: string | null) => update(() => ({ message })), [update]),
    addPriceList: useCallback((list: PriceList) => update((lists) => ({ priceLists: withCreated(lists.priceLists, list) })), [update]),
    addGroup: useCallback((group: ProductGroup) => update((lists) => ({ groups: withCreated(lists.groups, group) })), [update]),
  };
}
