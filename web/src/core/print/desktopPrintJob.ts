import type { PrintPaper } from './printFormat';

/**
 * What the desktop shell reads from the page before it prints. WebKitGTK's print ignores the CSS
 * page size, so the page names its paper itself (a label names none and prints on the printer's
 * page), and the title that names the file "Print to File" offers. The paper can leave the job once
 * WebKitGTK's print honours the CSS page size.
 */
export interface DesktopPrintJob {
  title?: string;
  paper?: PrintPaper;
}

/** The attribute of the body that holds the job of the next print, as JSON. */
export const desktopPrintJobAttribute = 'data-tendral-print-job';

// The heading and number that the shared document heads show (the identity block, the ticket header).
const shownNameParts = '.print-document-identity strong, .ticket-document-title, .ticket-document-number';

/** The name of a printable document: its accessible name, else the heading and number it shows. */
export function printableTitle(printable: HTMLElement): string | undefined {
  const labelledBy = (printable.getAttribute('aria-labelledby') ?? '')
    .split(/\s+/)
    .map((id) => (id ? printable.ownerDocument.getElementById(id)?.textContent : null) ?? '');
  const identity = [...printable.querySelectorAll(shownNameParts)].map((part) => part.textContent ?? '');
  for (const parts of [[printable.getAttribute('aria-label') ?? ''], labelledBy, identity]) {
    const title = parts.join(' ').replace(/\s+/g, ' ').trim();
    if (title) return title;
  }
  return undefined;
}
