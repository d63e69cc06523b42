// The board's copy of the payables: loaded when shown, when the reference data or tenant change
// and on every "purchases" announcement; an answer overtaken by a newer load is dropped.
import { useCallback, useEffect, useRef, useState } from 'react';
import { subscribeDataChange } from '../../core/bus/dataChangeBus';
import { usePageIsActive } from '../../core/ui/pageActivity';
import { useFirstViewRead, type FirstViewRead } from '../logic/firstViewRead';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { emptyPayablesSummary, type SupplierPayablesAnswer } from './payableRecords';
import { listSupplierPayables, supplierPayablesPath } from './payablesApi';
import { payablesTexts } from './payablesTexts';

export interface PayablesList extends SupplierPayablesAnswer {
  /** The last load's failure; the previous list stays. */
  error: string | null;
  /** False until the first answer or failure, so the board does not claim "all paid" meanwhile. */
  answered: boolean;
  load(): void;
  /** Takes an answer fetched elsewhere; loads still running are overtaken by it. */
  replace(answer: SupplierPayablesAnswer): void;
}

export function failureMessage(failure: unknown, fallback: string): string {
  return failure instanceof Error && failure.message ? failure.message : fallback;
}

export function usePayablesList(tenantId: string, bootstrap: PurchasingBootstrap, firstRead?: FirstViewRead<SupplierPayablesAnswer>): PayablesList {
  const [answer, setAnswer] = useState<SupplierPayablesAnswer>({ payables: [], summary: emptyPayablesSummary });
  const [error, setError] = useState<string | null>(null);
  const [answered, setAnswered] = useState(false);
  const loadNumber = useRef(0);
  const pageActive = usePageIsActive();
  const read = useFirstViewRead(firstRead);

  const load = useCallback(() => {
    loadNumber.current += 1;
    const number = loadNumber.current;
    read(supplierPayablesPath, () => listSupplierPayables(tenantId)).then(
      (fresh) => {
        if (number !== loadNumber.current) return;
        setAnswer(fresh);
        setError(null);
        setAnswered(true);
      },
      (failure: unknown) => {
        if (number !== loadNumber.current) return;
        setError(failureMessage(failure, payablesTexts.loadFailed));
        setAnswered(true);
      },
    );
  }, [tenantId, read]);

  const replace = useCallback((fresh: SupplierPayablesAnswer) => {
    loadNumber.current += 1;
    setAnswer(fresh);
    setError(null);
    setAnswered(true);
  }, []);

  useEffect(load, [load, bootstrap]);

  useEffect(() => {
    if (!pageActive) return undefined;
    return subscribeDataChange(tenantId, ['purchases'], load);
  }, [pageActive, tenantId, load]);

  return { ...answer, error, answered, load, replace };
}
