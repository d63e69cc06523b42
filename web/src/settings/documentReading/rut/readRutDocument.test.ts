import { imageDocumentText } from '../imageDocumentText';
import { pdfDocumentText } from '../pdfDocumentText';
import { readRutDocument } from './readRutDocument';
import { RutFieldsToCheck } from './rutFieldsToCheck';

const rutText = '5. Número de Identificación Tributaria (NIT) 901234567 6. DV 7 12. Dirección seccional 35. Razón social TIENDA S.A.S. 36. Nombre comercial';

vi.mock('../pdfDocumentText', () => ({ pdfDocumentText: vi.fn() }));
vi.mock('../imageDocumentText', () => ({ imageDocumentText: vi.fn() }));

describe('readRutDocument', () => {
  beforeEach(() => {
    vi.clearAllMocks();
    vi.mocked(pdfDocumentText).mockResolvedValue(rutText);
    vi.mocked(imageDocumentText).mockImplementation(async (_file, onProgress) => {
      onProgress?.('loading language traineddata', 1);
      onProgress?.('recognizing text', 0.424);
      onProgress?.('recognizing text', 1);
      return rutText;
    });
  });

  it.each([
    ['a PDF by the text of its first 3 pages', 'application/pdf', ['Leyendo el PDF…', 'Organizando los datos…']],
    [
      'a photo by recognition, reporting its progress',
      'image/jpeg',
      ['Leyendo la imagen…', 'Leyendo el RUT… 42%', 'Leyendo el RUT… 100%', 'Organizando los datos…'],
    ],
  ])('reads %s', async (_name, type, statuses) => {
    const file = new File(['x'], 'rut', { type });
    const onProgress = vi.fn();
    expect(await readRutDocument(file, onProgress)).toMatchObject({ nit: '901234567', verificationDigit: '7', legalName: 'TIENDA S.A.S.' });
    expect(onProgress.mock.calls.map(([status]) => status)).toEqual(statuses);
    expect(vi.mocked(pdfDocumentText).mock.calls).toEqual(type === 'application/pdf' ? [[file, 3]] : []);
    expect(vi.mocked(imageDocumentText)).toHaveBeenCalledTimes(type === 'application/pdf' ? 0 : 1);
  });

  it.each([
    ['a file of another type, before any reading', new File(['x'], 'rut.gif', { type: 'image/gif' }), '', 'Sube el RUT en PDF, JPG, PNG o WEBP.'],
    ['a text without the name', new File(['x'], 'rut.pdf', { type: 'application/pdf' }), '5. Número de Identificación Tributaria (NIT) 9012 6. DV', 'No pudimos leer con seguridad la identidad del RUT. Prueba con un PDF original o completa los campos manualmente.'],
    ['a text without the NIT', new File(['x'], 'rut.pdf', { type: 'application/pdf' }), '35. Razón social TIENDA 36. Nombre comercial', 'No pudimos leer con seguridad la identidad del RUT. Prueba con un PDF original o completa los campos manualmente.'],
  ])('fails on %s', async (_name, file, text, message) => {
    vi.mocked(pdfDocumentText).mockResolvedValue(text);
    await expect(readRutDocument(file, () => {})).rejects.toThrow(message);
    if (file.type === 'image/gif') expect(vi.mocked(pdfDocumentText)).not.toHaveBeenCalled();
  });

  it.each([
    [
      'a NIT of 22 digits from a garbled photo',
      '5. Número de Identificación Tributaria (NIT) 9012345671234567890123 6. DV 7 12. Dirección seccional 35. Razón social T1EN DA 5A5 36. Nombre comercial',
      { nit: '9012345671234567890123', legalName: 'T1EN DA 5A5' },
      'Revisa el NIT o cédula: lo que leímos del RUT no es un NIT válido. Corrígelo antes de continuar.',
    ],
    [
      'a check digit that does not match the NIT',
      rutText.replace('DV 7', 'DV 8'),
      { nit: '901234567', verificationDigit: '8', legalName: 'TIENDA S.A.S.' },
      'Revisa el NIT y el dígito de verificación: lo que leímos del RUT no coincide. Corrígelos antes de continuar.',
    ],
  ])('asks to check the fields of %s, keeping what was read', async (_name, text, read, message) => {
    vi.mocked(pdfDocumentText).mockResolvedValue(text);
    const reading = readRutDocument(new File(['x'], 'rut.pdf', { type: 'application/pdf' }), () => {});
    await expect(reading).rejects.toThrow(message);
    const failure = await reading.catch((error: unknown) => error);
    expect(failure).toBeInstanceOf(RutFieldsToCheck);
    expect((failure as RutFieldsToCheck).fields).toMatchObject(read);
  });
});
