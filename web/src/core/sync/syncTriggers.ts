import { syncEngine } from './syncEngine';

const flushIntervalMs = 15_000;
let started = false;

// Called once when the application loads; a second call does nothing.
export function startSyncTriggers(): void {
  if (started || typeof window === 'undefined') return;
  started = true;
  const flush = () => void syncEngine.flush();
  window.addEventListener('online', flush);
  window.addEventListener('offline', flush);
  window.setInterval(flush, flushIntervalMs);
}
