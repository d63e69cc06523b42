// The shell's bridge: the desktop program defines `window.__TENDRAL_IPC__`
// before the page's scripts run; a plain browser has none.

interface TendralIpc {
  // Resolves with the command's JSON result or rejects with its error text.
  invoke(command: string, args: Record<string, unknown>): Promise<unknown>;
}

declare global {
  interface Window {
    __TENDRAL_IPC__?: TendralIpc;
  }
}

const noShellText = 'El puente de Tendral POS Desktop no está disponible.';

function shellBridge(): TendralIpc | undefined {
  if (typeof window === 'undefined') return undefined;
  const bridge = window.__TENDRAL_IPC__;
  return typeof bridge?.invoke === 'function' ? bridge : undefined;
}

export function isDesktopShell(): boolean {
  return shellBridge() !== undefined;
}

export function isBrowserOnline(): boolean {
  return typeof navigator === 'undefined' || navigator.onLine !== false;
}

// A session unlocked offline works from this device's store also while the
// network is up (the remote services may be the ones that are away).
let offlineUnlocked = false;

export function setOfflineUnlocked(active: boolean): void {
  offlineUnlocked = active;
}

/** The desktop works from its own store: no connection, or a session unlocked offline. */
export function isOfflineDesktop(): boolean {
  return isDesktopShell() && (offlineUnlocked || !isBrowserOnline());
}

/** Requests may go to the remote services: online and not in a session unlocked offline. */
export function isWorkingOnline(): boolean {
  return isBrowserOnline() && !isOfflineDesktop();
}

// Members whose value is absent are left out, as the desktop records expect.
function withoutAbsentMembers(args: Record<string, unknown>): Record<string, unknown> {
  return Object.fromEntries(Object.entries(args).filter(([, value]) => value !== undefined));
}

// A refusal arrives as the command's error text (a string, not an Error).
export async function invokeDesktopCommand<T>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  const bridge = shellBridge();
  if (!bridge) throw noShellText;
  return (await bridge.invoke(command, withoutAbsentMembers(args))) as T;
}

export function isScopeMismatch(refusal: unknown): boolean {
  const text = typeof refusal === 'string' ? refusal : refusal instanceof Error ? refusal.message : '';
  return text.includes('offline_scope_mismatch');
}
