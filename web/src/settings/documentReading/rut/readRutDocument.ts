import { imageDocumentText } from '../imageDocumentText';
import { pdfDocumentText } from '../pdfDocumentText';
import { checkRutFile } from './checkRutFile';
import { parseRutText } from './parseRutText';
import type { RutFields } from './rutFields';

const rutPageLimit = 3;
const identityUnread =
  'No pudimos leer con seguridad la identidad del RUT. Prueba con un PDF original o completa los campos manualmente.';

/**
 * The fields of a RUT file, read in this browser: a PDF by the text of its first pages, an image
 * by text recognition (the shared recogniser runs its LSTM engine, mode 1). `onProgress` gets the
 * status texts to show. Fails with the Spanish text to show when the file or its identity cannot
 * be read; a reading without the NIT or the name proposes nothing.
 */
export async function readRutDocument(file: File, onProgress: (status: string) => void): Promise<RutFields> {
  const problem = checkRutFile(file);
  if (problem) throw new Error(problem);
  const isPdf = file.type === 'application/pdf';
  onProgress(isPdf ? 'Leyendo el PDF…' : 'Leyendo la imagen…');
  const text = isPdf
    ? await pdfDocumentText(file, rutPageLimit)
    : await imageDocumentText(file, (status, progress) => {
        if (status === 'recognizing text') onProgress(`Leyendo el RUT… ${Math.round(progress * 100)}%`);
      });
  onProgress('Organizando los datos…');
  const fields = parseRutText(text);
  if (fields.nit === '' || fields.legalName === '') throw new Error(identityUnread);
  return fields;
}
