/** The paper a document prints on: an 80 mm roll, a letter page, or the printer's page for labels. */
export type PrintFormat = 'ticket' | 'letter' | 'label';

/** Elements that are printable documents; each carries its format in `data-format`. */
export const printableDocumentSelector = '.print-document, .cash-daily-document, .delivery-print-document';

export const ticketPaperWidthMm = 80;
export const ticketMarginMm = 3;
export const letterMarginMm = 12;

// A page rule needs a definite height: "80mm auto" is invalid and dropped, "80mm" alone gives
// square pages. Until the document is measured at print time a ticket uses an A4-long roll piece.
const unmeasuredTicketHeightMm = 297;

/** The CSS page rule of a format; a ticket takes the height of its measured document when given. */
export function printPageRule(format: PrintFormat, ticketHeightMm = unmeasuredTicketHeightMm): string {
  switch (format) {
    case 'ticket':
      return `@page{size:${ticketPaperWidthMm}mm ${ticketHeightMm}mm;margin:${ticketMarginMm}mm}`;
    case 'letter':
      return `@page{size:letter;margin:${letterMarginMm}mm}`;
    case 'label':
      return '@page{size:auto}';
  }
}

export function isPrintFormat(value: string | null): value is PrintFormat {
  return value === 'ticket' || value === 'letter' || value === 'label';
}
