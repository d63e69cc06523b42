/** The paper a document prints on: an 80 mm roll, a letter page, or the printer's page for labels. */
export type PrintFormat = 'ticket' | 'letter' | 'label';

/** Elements that are printable documents; each carries its format in `data-format`. */
export const printableDocumentSelector = '.print-document, .cash-daily-document, .delivery-print-document';

const ticketPaperWidthMm = 80;
export const ticketMarginMm = 3;
const letterMarginMm = 12;
const letterPaper = { widthMm: 215.9, heightMm: 279.4 };

/** The sheet of a print in millimetres, with the same margin on every side. */
export interface PrintPaper {
  widthMm: number;
  heightMm: number;
  marginMm: number;
}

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

/** The paper that the page rule of a format asks for; a label asks for none. */
export function printPaper(format: PrintFormat, ticketHeightMm = unmeasuredTicketHeightMm): PrintPaper | undefined {
  switch (format) {
    case 'ticket':
      return { widthMm: ticketPaperWidthMm, heightMm: ticketHeightMm, marginMm: ticketMarginMm };
    case 'letter':
      return { ...letterPaper, marginMm: letterMarginMm };
    case 'label':
      return undefined;
  }
}

export function isPrintFormat(value: string | null): value is PrintFormat {
  return value === 'ticket' || value === 'letter' || value === 'label';
}
