import type { ComponentType, LazyExoticComponent } from 'react';
import type { TaskInputMap } from './pageContext';
import type { TaskId } from './workspaceTasks';

// The page of a task, usually loaded on first use. Its props must accept the
// inputs of its task, so a page that expects other inputs fails the type check.
export type TaskPage<Inputs extends TaskInputMap, K extends TaskId> =
  | LazyExoticComponent<ComponentType<Inputs[K]>>
  | ComponentType<Inputs[K]>;

/** The page table: a task is offered in the sidebar, the task menu and the tabs only once its page is listed. */
export type TaskPages<Inputs extends TaskInputMap> = { [K in TaskId]?: TaskPage<Inputs, K> };
