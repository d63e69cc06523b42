import type { TaskInputMap } from './pageContext';
import type { TaskPages } from './taskPages';
import { whenIdle } from './whenIdle';
import type { TaskId } from './workspaceTasks';

type Preloadable = { preload?: () => Promise<void> };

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
