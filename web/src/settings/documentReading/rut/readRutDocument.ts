import { imageDocumentText } from '../imageDocumentText';
import { pdfDocumentText } from '../pdfDocumentText';
import { nitProblem } from '../../taxIdentity/nitCheck';
import { checkRutFile } from './checkRutFile';
import { parseRutText } from './parseRutText';
import { RutFieldsToCheck } from './rutFieldsToCheck';
import type { RutFields } from './rutFields';

const rutPageLimit = 3;
const identityUnread =
  'No pudimos leer con seguridad la identidad del RUT. Prueba con un PDF original o completa los campos manualmente.';
const nitToCheck = {
  nit: 'Revisa el NIT o cédula: lo que leímos del RUT no es un NIT válido. Corrígelo antes de continuar.',
  verificationDigit: 'Revisa el NIT y el dígito de verificación: lo que leímos del RUT no coincide. Corrígelos antes de continuar.',
};

/**
 * The fields of a RUT file, read in this browser: a PDF by the text of its first pages, an image
 * by text recognition (the shared recogniser runs its LSTM engine, mode 1). `onProgress` gets the
 * status texts to show. Fails with the Spanish text to show when the file or its identity cannot
 * be read; a reading without the NIT or the name proposes nothing, and one whose NIT fails the
 * DIAN's check fails with `RutFieldsToCheck`.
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
  const nitFault = nitProblem(fields.nit, fields.verificationDigit);
  if (nitFault) throw new RutFieldsToCheck(nitToCheck[nitFault], fields);
  return fields;
}
