import { lazyTaskPage } from '../core/workspace/lazyTaskPage';
import type { TaskPages } from '../core/workspace/taskPages';

/** The sale screen's module: the page table loads it on first use, and the sign-in screen starts it early. */
export function loadInvoicePageModule() {
  return import('../selling/InvoicePage');
}

// The page of each task: the one place that knows every feature folder. A
// subsystem adds its page with one line, and the type check holds the page's
// props to the inputs of its task.
export const pageTable: TaskPages = {
  facturacion: lazyTaskPage(() => loadInvoicePageModule().then((module) => ({ default: module.InvoicePage }))),
};
