import { useCallback, useEffect, useRef, useState, type Dispatch } from 'react';
import { flushSync } from 'react-dom';
import { isLegacyDataTenant } from '../../cash';
import { subscribeDataChange } from '../../core/bus/dataChangeBus';
import { loadSaleCommercialData, loadSaleInventoryData, withLegacyCustomers } from '../api/saleReferenceData';
import { invoiceTexts } from '../invoiceTexts';
import type { SaleAction } from './saleState';

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : invoiceTexts.loadFailed;
}

/**
 * Loads both bootstraps whenever the page becomes active with either missing, and reloads them
 * when another part of the app announces a change. Answers the message of a failed load (the
 * page then stays on its loading header), and the forced inventory reload a saved sale asks for
 * (its stock moved; a failure there leaves the catalogue as it was and the success text shown).
 */
export function useSaleReferenceData(
  tenantId: string,
  isActive: boolean,
  loaded: boolean,
  dispatch: Dispatch<SaleAction>,
): { loadError: string | null; reloadInventory: () => void } {
  const [loadError, setLoadError] = useState<string | null>(null);
  const loading = useRef(false);
  const mounted = useRef(true);

  useEffect(() => {
    mounted.current = true;
    return () => {
      mounted.current = false;
    };
  }, []);

  useEffect(() => {
    if (!isActive || loaded || loading.current) return;
    loading.current = true;
    Promise.all([loadSaleCommercialData(tenantId), loadSaleInventoryData(tenantId)]).then(
      ([commercial, inventory]) => {
        loading.current = false;
        if (!mounted.current) return;
        // Drawn at once: the branch's cash-status read, an effect of this drawing, then leaves
        // in this task instead of after the browser has laid out and painted the whole sale.
        flushSync(() => {
          setLoadError(null);
          dispatch({ type: 'loaded', commercial, inventory });
        });
      },
      (failure: unknown) => {
        loading.current = false;
        if (mounted.current) setLoadError(messageOf(failure));
      },
    );
  }, [tenantId, isActive, loaded, dispatch]);

  useEffect(() => {
    if (!loaded) return undefined;
    const reloadCatalogue = () =>
      loadSaleInventoryData(tenantId, { force: true }).then(
        (inventory) => dispatch({ type: 'inventoryReloaded', inventory }),
        () => dispatch({ type: 'message', message: invoiceTexts.catalogReloadFailed }),
      );
    const reloadCommercial = () =>
      loadSaleCommercialData(tenantId).then(
        async (commercial) => {
          const mergedCustomers = isLegacyDataTenant(tenantId) ? await withLegacyCustomers(tenantId, commercial.customers) : commercial.customers;
          dispatch({ type: 'commercialReloaded', commercial, mergedCustomers });
        },
        () => dispatch({ type: 'message', message: invoiceTexts.commercialReloadFailed }),
      );
    const stopCatalogue = subscribeDataChange(tenantId, ['products', 'inventory', 'price-lists'], () => void reloadCatalogue());
    const stopCommercial = subscribeDataChange(tenantId, ['commercial'], () => void reloadCommercial());
    return () => {
      stopCatalogue();
      stopCommercial();
    };
  }, [tenantId, loaded, dispatch]);

  const reloadInventory = useCallback(() => {
    loadSaleInventoryData(tenantId, { force: true }).then(
      (inventory) => {
        if (mounted.current) dispatch({ type: 'inventoryReloaded', inventory });
      },
      () => undefined,
    );
  }, [tenantId, dispatch]);

  return { loadError, reloadInventory };
}
