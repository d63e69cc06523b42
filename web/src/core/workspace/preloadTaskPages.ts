import type { TaskInputMap } from './pageContext';
import type { TaskPages } from './taskPages';
import type { TaskId } from './workspaceTasks';

type Preloadable = { preload?: () => Promise<void> };

// Idle time where the browser tells it; WebKit's window may not. The timer can go once every
// engine the app runs in has requestIdleCallback.
function whenIdle(run: () => void): void {
  if (typeof window.requestIdleCallback === 'function') window.requestIdleCallback(run, { timeout: 1000 });
  else window.setTimeout(run, 0);
}

/**
 * Loads the page modules of the given tasks ahead of their first use, one after another and each
 * in idle time after the workspace's first paint, so that the sign-in is not slowed and an opened
 * task draws at once. Answers the operation that stops what is still to load.
 */
export function preloadTaskPages<Inputs extends TaskInputMap>(pages: TaskPages<Inputs>, taskIds: readonly TaskId[]): () => void {
  const loaders = [...new Set(taskIds.map((taskId) => (pages[taskId] as Preloadable | undefined)?.preload))].filter(
    (preload): preload is () => Promise<void> => typeof preload === 'function',
  );
  let stopped = false;
  const loadFrom = (at: number) => {
    if (stopped || at >= loaders.length) return;
    whenIdle(() => {
      if (!stopped) void loaders[at]!().then(() => loadFrom(at + 1));
    });
  };
  const frame = window.requestAnimationFrame(() => window.setTimeout(() => loadFrom(0), 0));
  return () => {
    stopped = true;
    window.cancelAnimationFrame(frame);
  };
}
