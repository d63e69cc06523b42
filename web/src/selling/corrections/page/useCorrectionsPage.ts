// The requests of the invoice management page: the load, the search by number, the opening of a
// sale and the history read again after a correction.
import { useCallback, useEffect, useReducer, useRef } from 'react';
import { loadCommercialBootstrap, loadInventoryBootstrap } from '../../../core/api/bootstrapCaches';
import { getSale } from '../../api/getSale';
import type { Sale } from '../../records/sale';
import { listSales } from '../../returns/returnsApi';
import { messageOf } from '../../returns/useReturnsReferenceData';
import { listSaleCorrections } from '../api/correctionsApi';
import { listSaleCancellations } from '../api/internalVoidApi';
import { correctionsPageTexts as texts } from './correctionsPageTexts';
import { correctionsPageReducer, initialCorrectionsPageState } from './correctionsPageState';

const failureText = (failure: unknown) => messageOf(failure, texts.loadFailed);

export function useCorrectionsPage(tenantId: string, isActive: boolean) {
  const [state, dispatch] = useReducer(correctionsPageReducer, initialCorrectionsPageState);
  // Held outside the view state, so a second click before the next render opens nothing.
  const openingLock = useRef(false);
  const loaded = state.commercial !== null;

  // Loads at each activation until one load succeeds.
  useEffect(() => {
    if (!isActive || loaded) return;
    dispatch({ type: 'loadStarted' });
    Promise.all([
      listSales(tenantId, { limit: 500 }),
      loadCommercialBootstrap(tenantId),
      loadInventoryBootstrap(tenantId),
      listSaleCancellations(tenantId),
    ]).then(
      ([{ sales }, commercial, inventory, { cancellations }]) => dispatch({ type: 'loaded', sales, commercial, inventory, cancellations }),
      (failure: unknown) => dispatch({ type: 'loadFailed', message: failureText(failure) }),
    );
  }, [isActive, loaded, tenantId]);

  const openSale = useCallback(
    async (saleId: string) => {
      if (openingLock.current) return;
      openingLock.current = true;
      dispatch({ type: 'openingStarted' });
      try {
        const { sale } = await getSale(saleId, tenantId);
        const history = sale.documentType === 'remittance' ? await listSaleCorrections(sale.id, tenantId) : null;
        dispatch({ type: 'opened', sale, corrections: history?.corrections ?? [], context: history?.context ?? null });
      } catch (failure) {
        dispatch({ type: 'failed', message: failureText(failure) });
      } finally {
        openingLock.current = false;
        dispatch({ type: 'openingEnded' });
      }
    },
    [tenantId],
  );

  const search = useCallback(async () => {
    const number = state.searchText.trim();
    if (!number) return;
    dispatch({ type: 'failed', message: '' });
    try {
      const { sales } = await listSales(tenantId, { number, limit: 1 });
      const found = sales[0];
      if (found) await openSale(found.id);
      else dispatch({ type: 'failed', message: texts.notFound });
    } catch (failure) {
      dispatch({ type: 'failed', message: failureText(failure) });
    }
  }, [openSale, state.searchText, tenantId]);

  const correctionSaved = useCallback(
    async (saved: Sale) => {
      dispatch({ type: 'correctionSaved', sale: saved });
      try {
        const { corrections, context } = await listSaleCorrections(saved.id, tenantId);
        dispatch({ type: 'historyReloaded', saleId: saved.id, corrections, context });
      } catch {
        dispatch({ type: 'historyReloadFailed', saleId: saved.id });
      }
    },
    [tenantId],
  );

  return { state, dispatch, openSale, search, correctionSaved };
}
