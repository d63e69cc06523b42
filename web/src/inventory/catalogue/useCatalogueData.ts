// The catalogue's data: the inventory bootstrap and the latest 30 movements, asked for together
// the first time the tab is active, again on "Reintentar", and forced on announced changes unless
// `mayReload` says a dialog is open.
import { useCallback, useEffect, useRef, useState } from 'react';
import { loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { subscribeDataChange, type DataChangeTopic } from '../../core/bus/dataChangeBus';
import type { InventoryBootstrap } from '../../core/records/bootstrapRecords';
import { listInventoryMovements } from '../movements/api/movementsApi';
import type { InventoryMovement } from '../records/inventoryMovement';
import { catalogueTexts } from './logic/catalogueTexts';

const reloadTopics: readonly DataChangeTopic[] = ['products', 'inventory', 'price-lists', 'product-groups'];
const latestMovementCount = 30;

const emptyBootstrap: InventoryBootstrap = { products: [], groups: [], locations: [], priceLists: [], costsVisible: false };

export interface CatalogueData {
  bootstrap: InventoryBootstrap;
  movements: InventoryMovement[];
  loaded: boolean;
  loading: boolean;
  error: string | null;
  load(force: boolean): void;
  removeProduct(productId: string): void;
}

export function useCatalogueData(tenantId: string, isActive: boolean, mayReload: () => boolean): CatalogueData {
  const [bootstrap, setBootstrap] = useState<InventoryBootstrap>(emptyBootstrap);
  const [movements, setMovements] = useState<InventoryMovement[]>([]);
  const [loaded, setLoaded] = useState(false);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const generation = useRef(0);
  const started = useRef(false);
  const latestMayReload = useRef(mayReload);
  useEffect(() => {
    latestMayReload.current = mayReload;
  }, [mayReload]);

  const load = useCallback(
    (force: boolean) => {
      const current = ++generation.current;
      setLoading(true);
      setError(null);
      Promise.all([loadInventoryBootstrap(tenantId, { force }), listInventoryMovements(undefined, tenantId, latestMovementCount)]).then(
        ([answer, latest]) => {
          if (current !== generation.current) return;
          setBootstrap(answer);
          setMovements(latest.movements);
          setLoaded(true);
          setLoading(false);
        },
        (failure: unknown) => {
          if (current !== generation.current) return;
          setError(failure instanceof Error && failure.message ? failure.message : catalogueTexts.loadFailure);
          setLoading(false);
        },
      );
    },
    [tenantId],
  );

  useEffect(() => {
    if (!isActive || started.current) return;
    started.current = true;
    load(false);
  }, [isActive, load]);

  useEffect(
    () =>
      subscribeDataChange(tenantId, reloadTopics, () => {
        if (started.current && latestMayReload.current()) load(true);
      }),
    [tenantId, load],
  );

  const removeProduct = useCallback((productId: string) => {
    setBootstrap((current) => ({ ...current, products: current.products.filter((product) => product.id !== productId) }));
  }, []);

  return { bootstrap, movements, loaded, loading, error, load, removeProduct };
}
