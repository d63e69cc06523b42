import type { SyncPhase, SyncSnapshot } from '../sync/syncRecords';

const phaseLabels: Record<SyncPhase, string> = {
  synced: 'Al día',
  syncing: 'Sincronizando',
  offline: 'Sin conexión',
  error: 'Requiere atención',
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
  return { label, detail: 'Todo guardado' };
}
