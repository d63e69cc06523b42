import { imageDocumentText } from './imageDocumentText';
import { parseResolutionText } from './parseResolutionText';
import { pdfDocumentText } from './pdfDocumentText';
import type { ResolutionFields } from './resolutionFields';

const imageExtensions = new Set(['jpg', 'jpeg', 'png', 'webp', 'tif', 'tiff']);
const resolutionPageLimit = 5;

/**
 * The numbering fields of a resolution file, read in this browser: a PDF by its text, an image by
 * text recognition, anything else (an XML file, say) as UTF-8 text. Text without fields gives
 * empty fields; a failure of pdf.js or of the recogniser is passed on.
 */
export async function readResolutionDocument(file: File): Promise<ResolutionFields> {
  const extension = file.name.slice(file.name.lastIndexOf('.') + 1).toLowerCase();
  const text =
    extension === 'pdf'
      ? await pdfDocumentText(file, resolutionPageLimit)
      : imageExtensions.has(extension)
        ? await imageDocumentText(file)
        : await file.text();
  return parseResolutionText(text, file.name);
}
