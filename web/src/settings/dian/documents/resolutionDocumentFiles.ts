import { resolutionDocumentTexts as texts } from './resolutionDocumentTexts';

// The files the authority delivers a resolution in, by extension, with the type stored with them.
const mimeTypeByExtension: Record<string, string> = {
  pdf: 'application/pdf',
  jpg: 'image/jpeg',
  jpeg: 'image/jpeg',
  png: 'image/png',
  webp: 'image/webp',
  tif: 'image/tiff',
  tiff: 'image/tiff',
  xml: 'application/xml',
};

export const resolutionFileAccept = '.pdf,.jpg,.jpeg,.png,.webp,.tif,.tiff,.xml';
export const resolutionFileMaxMegabytes = 20;
const resolutionFileMaxBytes = resolutionFileMaxMegabytes * 1024 * 1024;

/** The lower-cased extension of the trimmed name, '' without one. */
export function resolutionFileExtension(fileName: string): string {
  const name = fileName.trim();
  const dot = name.lastIndexOf('.');
  return dot < 0 ? '' : name.slice(dot + 1).toLowerCase();
}

export function resolutionFileMimeType(fileName: string): string | undefined {
  return mimeTypeByExtension[resolutionFileExtension(fileName)];
}

async function startsAsPdf(file: Blob): Promise<boolean> {
  let head: ArrayBuffer;
  try {
    head = await file.slice(0, 5).arrayBuffer();
  } catch {
    throw new Error(texts.unreadableFile);
  }
  return new TextDecoder('latin1').decode(head) === '%PDF-';
}

/** The reason the file cannot be stored as a resolution, checked in this order, or null. */
export async function validateResolutionFile(file: File): Promise<string | null> {
  const extension = resolutionFileExtension(file.name);
  if (!Object.hasOwn(mimeTypeByExtension, extension)) return texts.wrongExtension;
  if (file.size > resolutionFileMaxBytes) return texts.tooLarge;
  if (file.size === 0) return texts.empty;
  if (extension === 'pdf' && !(await startsAsPdf(file))) return texts.notPdf;
  return null;
}
