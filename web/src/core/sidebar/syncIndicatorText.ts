import type { SyncPhase, SyncRunFailure, SyncSnapshot } from '../sync/syncRecords';
import { syncTexts } from '../sync/syncTexts';

const phaseLabels: Record<SyncPhase, string> = {
  synced: 'Al día',
  syncing: 'Sincronizando',
  offline: 'Sin conexión',
  error: 'Requiere atención',
};

// A failed run with nothing queued or to review says what kept it from syncing.
const runFailureDetails: Record<SyncRunFailure, string> = {
  unreachable: 'El servidor no responde',
  failed: syncTexts.syncFailed,
};

function operations(count: number): string {
  return count === 1 ? 'operación' : 'operaciones';
}

/** The phase label and the detail line of the outbox. */
export function syncIndicatorText(snapshot: SyncSnapshot): { label: string; detail: string } {
  const label = phaseLabels[snapshot.phase];
  if (snapshot.pendingCount > 0) {
    const count = snapshot.pendingCount;
    return { label, detail: `${count} ${operations(count)} ${count === 1 ? 'pendiente' : 'pendientes'}` };
  }
  const attention = snapshot.conflictCount + snapshot.errorCount;
  if (attention > 0) return { label, detail: `${attention} ${operations(attention)} por revisar` };
  if (snapshot.runFailure) return { label, detail: runFailureDetails[snapshot.runFailure] };
  return { label, detail: 'Todo guardado' };
}
