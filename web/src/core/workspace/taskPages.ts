import type { ComponentType, LazyExoticComponent } from 'react';
import type { TaskId } from './workspaceTasks';

// The page of each task, loaded on first use. A task is offered in the
// sidebar, the task menu and the tabs only once its page is listed here; a
// subsystem adds its page with one line, for example
//   facturacion: lazy(() => import('../../selling/InvoicePage')),
// and the page receives the inputs that `pageInputsFor` gives its task.
// Each page declares its own inputs, so the table holds them untyped.
export type TaskPage = LazyExoticComponent<ComponentType<any>> | ComponentType<any>;

export type TaskPages = Partial<Record<TaskId, TaskPage>>;

export const builtTaskPages: TaskPages = {};
