import { Suspense, type ComponentType } from 'react';
import { ModuleLoading } from './ModuleLoading';
import type { PageContext, TaskHandoffMap, TaskInputMap, TaskPageInputs } from './pageContext';
import { canAccessPurchasing } from './taskAccess';
import type { TaskPages } from './taskPages';
import { isPurchasingTask, type TaskId } from './workspaceTasks';

interface WorkspaceTaskPageProps<Inputs extends TaskInputMap, Handoffs extends TaskHandoffMap, K extends TaskId> {
  taskId: K;
  pages: TaskPages<Inputs>;
  pageInputs: TaskPageInputs<Inputs, Handoffs>;
  context: PageContext<Handoffs, K>;
}

/** The page of one tab, loaded on first use; the loading card shows meanwhile. */
export function WorkspaceTaskPage<Inputs extends TaskInputMap, Handoffs extends TaskHandoffMap, K extends TaskId>({
  taskId,
  pages,
  pageInputs,
  context,
}: WorkspaceTaskPageProps<Inputs, Handoffs, K>) {
  const Page: ComponentType<Inputs[K]> | undefined = pages[taskId];
  if (!Page) return null;
  if (isPurchasingTask(taskId) && !canAccessPurchasing(context.access)) return null;
  return (
    <Suspense fallback={<ModuleLoading taskId={taskId} />}>
      <Page {...pageInputs[taskId](context)} />
    </Suspense>
  );
}
