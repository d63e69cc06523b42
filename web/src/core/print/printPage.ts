import { desktopPrintJobAttribute, printableTitle, type DesktopPrintJob } from './desktopPrintJob';
import { isPrintFormat, printPageRule, printPaper, ticketMarginMm } from './printFormat';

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
 * documents embed, and writes the same paper and the document's title down for the desktop shell;
 * a ticket gets the height of its content so that it prints as one page. Returns the operation
 * that removes both again.
 */
export function pinPrintPage(printable: HTMLElement): () => void {
  const format = printable.getAttribute('data-format');
  if (!isPrintFormat(format)) return () => {};
  const ticketHeightMm = format === 'ticket' ? measuredTicketHeightMm(printable) : undefined;
  const page = printable.ownerDocument;
  const style = page.createElement('style');
  style.setAttribute('data-tendral-print-page', format);
  style.textContent = `@media print{${printPageRule(format, ticketHeightMm)}}`;
  page.body.append(style);
  const job: DesktopPrintJob = { title: printableTitle(printable), paper: printPaper(format, ticketHeightMm) };
  page.body.setAttribute(desktopPrintJobAttribute, JSON.stringify(job));
  return () => {
    style.remove();
    page.body.removeAttribute(desktopPrintJobAttribute);
  };
}
