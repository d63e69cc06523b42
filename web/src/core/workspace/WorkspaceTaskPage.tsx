import { Suspense, type ComponentType } from 'react';
import { ModuleLoading } from './ModuleLoading';
import { pageInputsFor, type PageContext, type TaskPageInputs } from './pageInputs';
import { canAccessPurchasing } from './taskAccess';
import type { TaskPages } from './taskPages';
import { isPurchasingTask, type TaskId } from './workspaceTasks';

/** The page of one tab, loaded on first use; the loading card shows meanwhile. */
export function WorkspaceTaskPage<K extends TaskId>({ taskId, pages, context }: { taskId: K; pages: TaskPages; context: PageContext }) {
  const Page: ComponentType<TaskPageInputs[K]> | undefined = pages[taskId];
  if (!Page) return null;
  if (isPurchasingTask(taskId) && !canAccessPurchasing(context.access)) return null;
  return (
    <Suspense fallback={<ModuleLoading taskId={taskId} />}>
      <Page {...pageInputsFor(taskId, context)} />
    </Suspense>
  );
}
