import { printableDocumentSelector } from './printFormat';
import { pinPrintPage } from './printPage';

const scopeAttribute = 'data-tendral-print-scope';
const targetAttribute = 'data-tendral-print-target';
const documentContainers = '[role="dialog"], .cash-daily-view, .tendral-print-inline';

let releaseCurrentScope: (() => void) | null = null;

/** The document that goes with `element`: the one holding it, else the first of its dialog or container. */
function findPrintableDocument(element: Element): HTMLElement | null {
  const holder = element.closest<HTMLElement>(printableDocumentSelector);
  if (holder) return holder;
  return element.closest(documentContainers)?.querySelector<HTMLElement>(printableDocumentSelector) ?? null;
}

/**
 * Marks the one document to print (every other printable document is hidden from the paper)
 * and sets its page; the returned operation undoes both. Without a document it does nothing.
 */
export function scopePrintTo(element: Element): () => void {
  const target = findPrintableDocument(element);
  if (!target) return () => {};
  releaseCurrentScope?.();

  const body = target.ownerDocument.body;
  body.setAttribute(scopeAttribute, 'single');
  target.setAttribute(targetAttribute, 'true');
  const unpinPage = pinPrintPage(target);

  const release = () => {
    if (releaseCurrentScope !== release) return;
    releaseCurrentScope = null;
    unpinPage();
    target.removeAttribute(targetAttribute);
    body.removeAttribute(scopeAttribute);
  };
  releaseCurrentScope = release;
  return release;
}
