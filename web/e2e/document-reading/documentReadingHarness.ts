// The document readers as the desktop window test and the reading benchmark drive them: the
// page makes the files (an image drawn on a canvas, a PDF handed over as base64) and reads them
// with the application's own readers.
import { imageDocumentText } from '../../src/settings/documentReading/imageDocumentText';
import { pdfDocumentText } from '../../src/settings/documentReading/pdfDocumentText';
import { readResolutionDocument } from '../../src/settings/documentReading/readResolutionDocument';
import { readRutDocument } from '../../src/settings/documentReading/rut/readRutDocument';

/** A white page of `width` by `height` pixels with the lines in black, as a PNG file (or a JPEG, as phones take photos). */
async function drawnDocument(name: string, lines: string[], width = 1700, height = 2200, type: 'image/png' | 'image/jpeg' = 'image/png'): Promise<File> {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  if (!context) throw new Error('no 2d canvas');
  context.fillStyle = '#fff';
  context.fillRect(0, 0, width, height);
  context.fillStyle = '#000';
  const fontSize = Math.round(width / 60);
  context.font = `${fontSize}px sans-serif`;
  lines.forEach((line, index) => context.fillText(line, fontSize * 3, fontSize * (4 + index * 1.8)));
  const image = await new Promise<Blob>((resolve, reject) =>
    canvas.toBlob((blob) => (blob ? resolve(blob) : reject(new Error('the canvas gave no image'))), type),
  );
  return new File([image], name, { type });
}

function fileFromBase64(name: string, base64: string, type: string): File {
  return new File([Uint8Array.from(atob(base64), (character) => character.charCodeAt(0))], name, { type });
}

/** Puts the lines on the page itself, for a test that prints the window into a PDF. */
function showLines(lines: string[]): void {
  document.body.replaceChildren(...lines.map((line) => Object.assign(document.createElement('p'), { textContent: line })));
}

// What the window's security policy refused while the readers worked.
const refused: { directive: string; blocked: string }[] = [];
document.addEventListener('securitypolicyviolation', (event) => refused.push({ directive: event.effectiveDirective, blocked: event.blockedURI }));

const reading = {
  drawnDocument,
  fileFromBase64,
  imageDocumentText,
  pdfDocumentText,
  readResolutionDocument,
  readRutDocument,
  refused: () => [...refused],
  showLines,
};

declare global {
  interface Window {
    tendralReading: typeof reading;
  }
}

window.tendralReading = reading;
document.body.dataset.ready = 'true';
