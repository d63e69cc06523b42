/**
 * Runs work in idle time where the browser tells it; WebKit's window may not, so there it runs on
 * the next turn. The timer can go once every engine the app runs in has requestIdleCallback.
 * Answers the operation that cancels the work if it has not run.
 */
export function whenIdle(run: () => void): () => void {
  if (typeof window.requestIdleCallback === 'function') {
    const handle = window.requestIdleCallback(run, { timeout: 1000 });
    return () => window.cancelIdleCallback(handle);
  }
  const timer = window.setTimeout(run, 0);
  return () => window.clearTimeout(timer);
}
