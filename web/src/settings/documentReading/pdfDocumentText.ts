import type { PDFPageProxy, TextContent } from 'pdfjs-dist/types/src/display/api';
import { joinPdfTextItems } from './joinPdfTextItems';

/**
 * The page's text pieces. getTextContent iterates its stream with `for await`, which WebKit's
 * ReadableStream does not support (WebKitGTK 2.50, the desktop window's engine), so the same stream
 * is read here by hand; getTextContent can take its place once WebKit's streams are async-iterable.
 */
async function pageTextPieces(page: PDFPageProxy): Promise<string[]> {
  const reader = (page.streamTextContent() as ReadableStream<Pick<TextContent, 'items'>>).getReader();
  const pieces: string[] = [];
  for (let chunk = await reader.read(); !chunk.done; chunk = await reader.read()) {
    for (const item of chunk.value.items) if ('str' in item && item.str !== '') pieces.push(item.str);
  }
  return pieces;
}

/**
 * The text of the first `pageLimit` pages of a PDF: each page's text pieces joined with single
 * spaces (ligatures mended), the pages joined with line breaks. pdf.js is loaded on first use.
 */
export async function pdfDocumentText(file: Blob, pageLimit: number): Promise<string> {
  const { openPdf } = await import('./pdfLibrary');
  const loading = openPdf(new Uint8Array(await file.arrayBuffer()));
  try {
    const document = await loading.promise;
    const pages: string[] = [];
    for (let number = 1; number <= Math.min(document.numPages, pageLimit); number += 1) {
      pages.push(joinPdfTextItems(await pageTextPieces(await document.getPage(number))));
    }
    return pages.join('\n');
  } finally {
    // Ends the document's worker too.
    await loading.destroy();
  }
}
