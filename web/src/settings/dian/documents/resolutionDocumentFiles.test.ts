// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { validateResolutionFile } from './resolutionDocumentFiles';

const limit = 20 * 1024 * 1024;
const sized = (name: string, size: number, head = '%PDF-') => new File([head, new Uint8Array(Math.max(0, size - head.length))], name);

describe('validateResolutionFile', () => {
  // Each case also breaks every later rule, so the first broken rule is the one reported.
  it.each([
    ['an unknown extension before size and emptiness', new File([], 'resolucion.docx'), 'Usa un documento DIAN en PDF, JPG, PNG, WebP, TIFF o XML.'],
    ['a name without extension', new File(['x'], 'resolucion'), 'Usa un documento DIAN en PDF, JPG, PNG, WebP, TIFF o XML.'],
    ['a name ending in an object member', new File(['x'], 'a.constructor'), 'Usa un documento DIAN en PDF, JPG, PNG, WebP, TIFF o XML.'],
    ['20 MiB + 1 before the PDF check', sized('r.pdf', limit + 1, 'nope!'), 'El documento DIAN debe pesar máximo 20 MB.'],
    ['an empty PDF before the PDF check', new File([], 'r.pdf'), 'El documento DIAN está vacío. Selecciona otro archivo.'],
    ['a PDF without the PDF mark', new File(['%PDF 1.4 ...'], 'r.pdf'), 'El archivo seleccionado no contiene un PDF válido.'],
  ])('refuses %s', async (_case, file, message) => {
    expect(await validateResolutionFile(file)).toBe(message);
  });

  it.each([
    ['exactly 20 MiB', sized('R.PDF', limit)],
    ['an image whose bytes are not checked', new File(['not really a png'], 'foto.PNG')],
    ['an XML in capitals', new File(['<x/>'], 'resolucion.XML')],
    ['a TIFF with blanks around its name', new File(['II*'], ' escaneo.tif ')],
  ])('accepts %s', async (_case, file) => {
    expect(await validateResolutionFile(file)).toBeNull();
  });
});
