// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { syncIndicatorText } from './syncIndicatorText';

describe('sync indicator text', () => {
  it.each([
    { snapshot: { pendingCount: 0, conflictCount: 0, errorCount: 0, phase: 'synced' as const }, label: 'Al día', detail: 'Todo guardado' },
    { snapshot: { pendingCount: 1, conflictCount: 2, errorCount: 0, phase: 'syncing' as const }, label: 'Sincronizando', detail: '1 operación pendiente' },
    { snapshot: { pendingCount: 3, conflictCount: 0, errorCount: 0, phase: 'offline' as const }, label: 'Sin conexión', detail: '3 operaciones pendientes' },
    { snapshot: { pendingCount: 0, conflictCount: 1, errorCount: 0, phase: 'error' as const }, label: 'Requiere atención', detail: '1 operación por revisar' },
    { snapshot: { pendingCount: 0, conflictCount: 1, errorCount: 1, phase: 'error' as const }, label: 'Requiere atención', detail: '2 operaciones por revisar' },
    // Failed runs: the server gone, or another failure, with nothing to review.
    { snapshot: { pendingCount: 0, conflictCount: 0, errorCount: 0, phase: 'offline' as const, runFailure: 'unreachable' as const }, label: 'Sin conexión', detail: 'El servidor no responde' },
    { snapshot: { pendingCount: 2, conflictCount: 0, errorCount: 0, phase: 'offline' as const, runFailure: 'unreachable' as const }, label: 'Sin conexión', detail: '2 operaciones pendientes' },
    { snapshot: { pendingCount: 0, conflictCount: 0, errorCount: 0, phase: 'error' as const, runFailure: 'failed' as const }, label: 'Requiere atención', detail: 'No fue posible sincronizar.' },
    { snapshot: { pendingCount: 0, conflictCount: 1, errorCount: 0, phase: 'error' as const, runFailure: 'unreachable' as const }, label: 'Requiere atención', detail: '1 operación por revisar' },
  ])('$detail', ({ snapshot, label, detail }) => {
    expect(syncIndicatorText(snapshot)).toEqual({ label, detail });
  });
});
