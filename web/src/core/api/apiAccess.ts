import type { ExpectedScope } from '../desktop/desktopRecords';
import { isDesktopShell } from '../desktop/desktopBridge';
import { desktopOffline } from '../desktop/desktopOffline';
import { permissionsChangedError } from './apiErrors';
import { clearBootstrapMemory } from './bootstrapMemory';

// Grows by one at every access reset; reads compare it before and after their
// request so that an answer of a reset access is never shown or cached.
export let apiAccessGeneration = 0;

export function failIfAccessChanged(generation: number): void {
  if (apiAccessGeneration !== generation) throw permissionsChangedError();
}

// After a 401 or 403: forget everything read with the old access and revoke the
// offline grant, so the next offline unlock needs a new online sign-in.
export async function resetApiAccess(scope: ExpectedScope): Promise<void> {
  apiAccessGeneration += 1;
  clearBootstrapMemory();
  if (!isDesktopShell()) return;
  try {
    await desktopOffline.logout(true, scope);
  } catch {
    // The reset holds even when the desktop refuses (for example another active scope).
  }
}
