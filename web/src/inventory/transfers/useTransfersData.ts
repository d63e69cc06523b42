// What the transfers page shows: the inventory bootstrap (always asked for afresh, since the
// stock decides what may move) and the saved transfers, loaded together. The page reloads on its
// own moments only and subscribes to no announced change.
import { useCallback, useRef, useState } from 'react';
import { loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import type { InventoryBootstrap } from '../../core/records/bootstrapRecords';
import { listTransfers } from './api/transfersApi';
import type { InventoryTransfer } from './logic/transferRecords';
import { transferTexts } from './logic/transferTexts';

export interface TransfersData {
  bootstrap: InventoryBootstrap | undefined;
  transfers: InventoryTransfer[];
  loading: boolean;
  error: string | null;
  load(): void;
}

function messageOf(failure: unknown): string {
  return failure instanceof Error && failure.message ? failure.message : transferTexts.loadFailure;
}

export function useTransfersData(tenantId: string): TransfersData {
  const [bootstrap, setBootstrap] = useState<InventoryBootstrap | undefined>(undefined);
  const [transfers, setTransfers] = useState<InventoryTransfer[]>([]);
  const [loading, setLoading] = useState(false);
  const [error, setError] = useState<string | null>(null);
  // Only the latest load's answers are kept.
  const generation = useRef(0);

  const load = useCallback(() => {
    const current = ++generation.current;
    setLoading(true);
    setError(null);
    Promise.all([loadInventoryBootstrap(tenantId, { force: true }), listTransfers(tenantId)]).then(
      ([loadedBootstrap, loadedTransfers]) => {
        if (current !== generation.current) return;
        setBootstrap(loadedBootstrap);
        setTransfers(loadedTransfers);
        setLoading(false);
      },
      (failure: unknown) => {
        if (current !== generation.current) return;
        setError(messageOf(failure));
        setLoading(false);
      },
    );
  }, [tenantId]);

  return { bootstrap, transfers, loading, error, load };
}
