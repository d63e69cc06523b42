// pdf.js with its worker, in a chunk of its own that only reading a PDF loads.
import { GlobalWorkerOptions, getDocument, type PDFDocumentLoadingTask } from 'pdfjs-dist';
import pdfWorkerUrl from 'pdfjs-dist/build/pdf.worker.min.mjs?url';
import { pdfStandardFontsFolder, readingFileUrl } from './readingFilePaths';

GlobalWorkerOptions.workerSrc = pdfWorkerUrl;

/**
 * Opens a PDF from its bytes. Uploaded documents are outside input: pdf.js may not compile
 * their fonts into functions, and it gets the bytes themselves rather than an address.
 */
export function openPdf(data: Uint8Array): PDFDocumentLoadingTask {
  return getDocument({ data, isEvalSupported: false, standardFontDataUrl: readingFileUrl(`${pdfStandardFontsFolder}/`) });
}
