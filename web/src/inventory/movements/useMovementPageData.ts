// The movement pages' data: the inventory bootstrap (a cached read, so the form works offline
// from the last online load) and the saved movements (online only). Each answer is kept on its
// own, so a list that cannot load leaves the history empty but never the form without products.
import { useCallback, useEffect, useRef, useState } from 'react';
import { loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { subscribeDataChange, type DataChangeTopic } from '../../core/bus/dataChangeBus';
import type { CatalogOption } from '../../core/records/bootstrapRecords';
import type { InventoryMovement, InventoryMovementKind } from '../records/inventoryMovement';
import type { Product } from '../records/product';
import { formMovementLimit, listInventoryMovements, reportMovementLimit } from './api/movementsApi';
import { movementTexts } from './logic/movementTexts';

const reloadTopics: readonly DataChangeTopic[] = ['products', 'inventory', 'price-lists', 'product-groups'];

export interface Loaded<T> {
  data: T | undefined;
  loading: boolean;
  error: string | null;
}

export interface MovementCatalog {
  products: Product[];
  locations: CatalogOption[];
}

export interface MovementPageData {
  catalog: Loaded<MovementCatalog>;
  movements: Loaded<InventoryMovement[]>;
  /** A forced reload of both. */
  reload(): void;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : movementTexts.loadFailure;
}

const loadingState = { data: undefined, loading: true, error: null };

/**
 * Loads what the page shows, again on "Reintentar" and on announced changes. The report reloads at
 * once; the form only while `mayReload` says so (no lines, no save running), so unsaved lines are
 * never replaced. The report needs no catalogue and asks for none.
 */
export function useMovementPageData(tenantId: string, kind: InventoryMovementKind, isReport: boolean, mayReload: () => boolean): MovementPageData {
  const [catalog, setCatalog] = useState<Loaded<MovementCatalog>>(isReport ? { ...loadingState, loading: false } : loadingState);
  const [movements, setMovements] = useState<Loaded<InventoryMovement[]>>(loadingState);
  const generation = useRef(0);
  const latestMayReload = useRef(mayReload);
  useEffect(() => {
    latestMayReload.current = mayReload;
  }, [mayReload]);

  const load = useCallback(
    (force: boolean) => {
      const current = ++generation.current;
      const keep = <T,>(set: (update: (previous: Loaded<T>) => Loaded<T>) => void, request: Promise<T>) => {
        set((previous) => ({ ...previous, loading: true }));
        request.then(
          (data) => current === generation.current && set(() => ({ data, loading: false, error: null })),
          (failure: unknown) => current === generation.current && set((previous) => ({ ...previous, loading: false, error: messageOf(failure) })),
        );
      };
      if (!isReport) {
        keep(
          setCatalog,
          loadInventoryBootstrap(tenantId, { force }).then((bootstrap) => ({
            products: bootstrap.products,
            locations: bootstrap.locations,
          })),
        );
      }
      keep(
        setMovements,
        listInventoryMovements(kind, tenantId, isReport ? reportMovementLimit : formMovementLimit).then((answer) => answer.movements),
      );
    },
    [tenantId, kind, isReport],
  );

  useEffect(() => {
    load(false);
    return () => {
      generation.current += 1;
    };
  }, [load]);

  useEffect(
    () =>
      subscribeDataChange(tenantId, reloadTopics, () => {
        if (isReport || latestMayReload.current()) load(true);
      }),
    [tenantId, isReport, load],
  );

  const reload = useCallback(() => load(true), [load]);
  return { catalog, movements, reload };
}
