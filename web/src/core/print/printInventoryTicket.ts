import { invokeDesktopCommand, isDesktopShell } from '../desktop/desktopBridge';
import { scopePrintTo } from './printScope';

function printInBrowser(element?: Element): void {
  const release = element ? scopePrintTo(element) : () => {};
  try {
    window.print();
  } finally {
    release();
  }
}

/**
 * Prints the document that goes with `element` (or the page as it is): in the desktop shell through
 * its print command, elsewhere through the browser's print. A refusal of the command reaches the
 * caller as its text.
 */
export async function printInventoryTicket(element?: Element): Promise<void> {
  if (!isDesktopShell()) {
    printInBrowser(element);
    return;
  }
  const release = element ? scopePrintTo(element) : () => {};
  // The scope stays until the page has printed (or until the next print replaces it). A shell that
  // waits for the print job has seen the page print by the time it answers.
  window.addEventListener('afterprint', release, { once: true });
  try {
    await invokeDesktopCommand<null>('desktop_print_inventory_ticket');
  } catch (refusal) {
    window.removeEventListener('afterprint', release);
    release();
    throw refusal;
  }
}

/**
 * Prints only the document that goes with `element`, as a print toolbar does by default. The desktop
 * shell prints it through its command as well: the web view's own print of the page cannot learn the
 * page's paper and prints on the printer's default sheet, so it is only the fallback when the
 * command is refused.
 */
export function printScoped(element: Element): void {
  if (!isDesktopShell()) {
    printInBrowser(element);
    return;
  }
  printInventoryTicket(element).catch(() => printInBrowser(element));
}
