import type { TenantSession } from '../auth/tenantSession';
import type { TenantBranding } from '../theme/tenantBranding';
import type { TaskAccess } from './taskAccess';
import type { TaskId } from './workspaceTasks';

/** The inputs the page of each task receives; the application composes the map from its features. */
export type TaskInputMap = { [K in TaskId]: object };

/** What a page hands to a tab it opens, by the task of that tab; `never` for a task opened with nothing. */
export type TaskHandoffMap = { [K in TaskId]: unknown };

/** The full hand-off map from the tasks that take one. */
export type TaskHandoffs<Given extends { [K in TaskId]?: unknown }> = { [K in TaskId]: K extends keyof Given ? Given[K] : never };

// Everything the page router knows when it draws the page of one tab of task K.
export interface PageContext<Handoffs extends TaskHandoffMap = TaskHandoffMap, K extends TaskId = TaskId> {
  session: TenantSession;
  branding: TenantBranding;
  isActive: boolean;
  access: TaskAccess;
  /** What the page that opened this tab handed it. */
  handoff?: Handoffs[K];
  openTask(taskId: TaskId): void;
  activateTask(taskId: TaskId): void;
  openAccount(): void;
  /** Opens a new tab of the task with what this page hands it. */
  openTabWith<T extends TaskId>(taskId: T, handoff: Handoffs[T]): void;
}

/** How each task's page gets its inputs from its tab's context; pages see the session only through these. */
export type TaskPageInputs<Inputs extends TaskInputMap, Handoffs extends TaskHandoffMap> = {
  [K in TaskId]: (context: PageContext<Handoffs, K>) => Inputs[K];
};

export const isOwner = (context: PageContext) => context.session.role === 'owner';
