import { isPrintFormat, printPageRule, ticketMarginMm } from './printFormat';

// Room for rounding between the measured box and the printed one, so a ticket never spills
// onto a second page.
const ticketSlackMm = 2;

const measureAttribute = 'data-tendral-print-measure';

/** Height of a ticket document as it prints (74 mm wide, 9 pt), in millimetres of paper. */
function measuredTicketHeightMm(printable: HTMLElement): number {
  printable.setAttribute(measureAttribute, '');
  try {
    // A CSS pixel is 1/96 inch.
    const contentMm = (printable.getBoundingClientRect().height * 25.4) / 96;
    return Math.ceil(contentMm + 2 * ticketMarginMm + ticketSlackMm);
  } finally {
    printable.removeAttribute(measureAttribute);
  }
}

/**
 * Sets the page of the next print to the format of `printable`, after every page rule that other
 * documents embed; a ticket gets the height of its content so that it prints as one page.
 * Returns the operation that removes the rule again.
 */
export function pinPrintPage(printable: HTMLElement): () => void {
  const format = printable.getAttribute('data-format');
  if (!isPrintFormat(format)) return () => {};
  const rule = format === 'ticket' ? printPageRule(format, measuredTicketHeightMm(printable)) : printPageRule(format);
  const style = printable.ownerDocument.createElement('style');
  style.setAttribute('data-tendral-print-page', format);
  style.textContent = `@media print{${rule}}`;
  printable.ownerDocument.body.append(style);
  return () => style.remove();
}
