import type { TaskPages } from '../core/workspace/taskPages';

// The page of each task: the one place that knows every feature folder. A
// subsystem adds its page with one line, for example
//   facturacion: lazyTaskPage(() => import('../selling/InvoicePage')),
// and the type check holds the page's props to the inputs of its task.
export const pageTable: TaskPages = {};
