import { Suspense } from 'react';
import { ModuleLoading } from './ModuleLoading';
import { pageInputsFor, type PageContext } from './pageInputs';
import { canAccessPurchasing } from './taskAccess';
import type { TaskPages } from './taskPages';
import { isPurchasingTask, type TaskId } from './workspaceTasks';

/** The page of one tab, loaded on first use; the loading card shows meanwhile. */
export function WorkspaceTaskPage({ taskId, pages, context }: { taskId: TaskId; pages: TaskPages; context: PageContext }) {
  const Page = pages[taskId];
  if (!Page) return null;
  if (isPurchasingTask(taskId) && !canAccessPurchasing(context.access)) return null;
  return (
    <Suspense fallback={<ModuleLoading taskId={taskId} />}>
      <Page {...pageInputsFor(taskId, context)} />
    </Suspense>
  );
}
