import { invokeDesktopCommand, isDesktopShell } from '../desktop/desktopBridge';
import { scopePrintTo } from './printScope';

/**
 * Prints the document that goes with `element` (or the page as it is): in the desktop shell through
 * its print command, elsewhere through the browser's print. A refusal of the command reaches the
 * caller as its text.
 */
export async function printInventoryTicket(element?: Element): Promise<void> {
  const release = element ? scopePrintTo(element) : () => {};
  if (!isDesktopShell()) {
    try {
      window.print();
    } finally {
      release();
    }
    return;
  }
  try {
    await invokeDesktopCommand<null>('desktop_print_inventory_ticket');
  } catch (refusal) {
    release();
    throw refusal;
  }
  // The shell answers before its web view runs the page's print, so the scope stays until the page
  // has printed (or until the next print replaces it).
  window.addEventListener('afterprint', release, { once: true });
}
