// Where the build puts the readers' own files, relative to the application's base address.
// The build copies them from the installed packages (vite-plugins/documentReadingFiles.ts);
// nothing is fetched from elsewhere at run time.

/** The recogniser's worker, its engine (SIMD, LSTM only) and its Spanish data, side by side. */
export const recogniserFolder = 'document-reading/recogniser';
export const recogniserWorkerFile = 'worker.min.js';
export const recogniserCoreFile = 'tesseract-core-simd-lstm.js';

/** The font data pdf.js asks for when a document uses one of the standard fonts without embedding it. */
export const pdfStandardFontsFolder = 'document-reading/pdf-standard-fonts';

/** An absolute address of a file of this build, as workers need (they resolve against their own address). */
export function readingFileUrl(relativePath: string): string {
  return new URL(`${import.meta.env.BASE_URL}${relativePath}`, window.location.href).href;
}
