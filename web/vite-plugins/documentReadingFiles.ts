// Puts the document readers' runtime files into the build output, copied from the installed
// packages (never kept in the repository): the recogniser's worker, its SIMD LSTM engine and the
// Spanish data, and pdf.js's standard-font data. The development server serves the same files
// from node_modules. pdf.js's own worker is imported as an asset by the reader itself.
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import type { Plugin } from 'vite';
import {
  pdfStandardFontsFolder,
  recogniserCoreFile,
  recogniserFolder,
  recogniserWorkerFile,
} from '../src/settings/documentReading/readingFilePaths.ts';

const packages = fileURLToPath(new URL('../node_modules/', import.meta.url));
const coreWasmFile = recogniserCoreFile.replace(/\.js$/, '.wasm');
const pdfFontsSource = `${packages}pdfjs-dist/standard_fonts/`;

/** Output path (relative to the base) → installed file. */
function readingFiles(): Map<string, string> {
  const files = new Map<string, string>([
    [`${recogniserFolder}/${recogniserWorkerFile}`, `${packages}tesseract.js/dist/worker.min.js`],
    [`${recogniserFolder}/${recogniserCoreFile}`, `${packages}tesseract.js-core/${recogniserCoreFile}`],
    [`${recogniserFolder}/${coreWasmFile}`, `${packages}tesseract.js-core/${coreWasmFile}`],
    [`${recogniserFolder}/spa.traineddata.gz`, `${packages}@tesseract.js-data/spa/4.0.0_best_int/spa.traineddata.gz`],
  ]);
  // The fonts travel with their licence files.
  for (const font of readdirSync(pdfFontsSource)) files.set(`${pdfStandardFontsFolder}/${font}`, `${pdfFontsSource}${font}`);
  return files;
}

// A plain type and no Content-Encoding, so the compressed language data reaches the recogniser as it is.
const contentTypes: Record<string, string> = { js: 'text/javascript', wasm: 'application/wasm' };

export function documentReadingFiles(): Plugin {
  const files = readingFiles();
  let base = '/';
  return {
    name: 'tendral-document-reading-files',
    configResolved(config) {
      base = config.base;
    },
    configureServer(server) {
      server.middlewares.use((request, response, next) => {
        const path = (request.url ?? '').split('?')[0];
        const source = path.startsWith(base) ? files.get(path.slice(base.length)) : undefined;
        if (source === undefined) return next();
        response.setHeader('Content-Type', contentTypes[path.slice(path.lastIndexOf('.') + 1)] ?? 'application/octet-stream');
        response.end(readFileSync(source));
      });
    },
    generateBundle() {
      for (const [fileName, source] of files) this.emitFile({ type: 'asset', fileName, source: readFileSync(source) });
    },
  };
}
