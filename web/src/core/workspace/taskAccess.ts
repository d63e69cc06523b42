import { isTaskVisibleToOperator, type OperatorModules } from './operatorModules';
import { isPurchasingTask, taskIds, type TaskId } from './workspaceTasks';

// Which tasks the signed-in user is offered: tasks whose page is part of this
// build, then the role rules (owners and platform administrators see all,
// operators what their switches allow).
export interface TaskAccess {
  /** Tasks whose page exists in this build. */
  builtTasks: ReadonlySet<TaskId>;
  /** The operator's switches; null for owners and platform administrators. */
  operatorModules: OperatorModules | null;
}

export function hasFullAccess(role: string, isSuperAdmin: boolean): boolean {
  return role === 'owner' || isSuperAdmin;
}

export function canAccessPurchasing(access: TaskAccess): boolean {
  return access.operatorModules === null;
}

export function isTaskOffered(taskId: TaskId, access: TaskAccess): boolean {
  if (!access.builtTasks.has(taskId)) return false;
  if (access.operatorModules === null) return true;
  return !isPurchasingTask(taskId) && isTaskVisibleToOperator(taskId, access.operatorModules);
}

/** The task menu: offered tasks in table order. */
export function offeredTasks(access: TaskAccess): TaskId[] {
  return taskIds.filter((taskId) => isTaskOffered(taskId, access));
}
