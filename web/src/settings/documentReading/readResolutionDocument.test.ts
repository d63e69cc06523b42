import { imageDocumentText } from './imageDocumentText';
import { pdfDocumentText } from './pdfDocumentText';
import { readResolutionDocument } from './readResolutionDocument';

vi.mock('./pdfDocumentText', () => ({ pdfDocumentText: vi.fn(async () => 'Prefijo: PDF1') }));
vi.mock('./imageDocumentText', () => ({ imageDocumentText: vi.fn(async () => 'Prefijo: IMG1') }));

describe('readResolutionDocument', () => {
  beforeEach(() => vi.clearAllMocks());

  it.each([
    ['resolucion.PDF', 'PDF1', 'pdf'],
    ['escaneo.JPG', 'IMG1', 'image'],
    ['foto.webp', 'IMG1', 'image'],
    ['hoja.tiff', 'IMG1', 'image'],
    ['resolucion.XML', 'XML1', 'text'],
    ['sin-extension', 'XML1', 'text'],
  ])('%s is read by its extension', async (name, prefix, reader) => {
    const file = new File(['<Resolucion>Prefijo: XML1</Resolucion>'], name);
    expect((await readResolutionDocument(file)).prefix).toBe(prefix);
    expect(vi.mocked(pdfDocumentText).mock.calls).toEqual(reader === 'pdf' ? [[file, 5]] : []);
    expect(vi.mocked(imageDocumentText).mock.calls).toEqual(reader === 'image' ? [[file]] : []);
  });

  it('passes on a failure of the PDF reader', async () => {
    vi.mocked(pdfDocumentText).mockRejectedValueOnce(new Error('Invalid PDF structure.'));
    await expect(readResolutionDocument(new File(['x'], 'r.pdf'))).rejects.toThrow('Invalid PDF structure.');
  });

  it('reads a text file as UTF-8 and takes the number from the file name when the text has none', async () => {
    const file = new File([new TextEncoder().encode('Numeración autorizada desde 1 hasta 5.000 — vigencia desde 15/01/2024')], '18764012345678.xml');
    expect(await readResolutionDocument(file)).toEqual({
      authorizationNumber: '18764012345678',
      prefix: '',
      rangeFrom: 1,
      rangeTo: 5000,
      validFrom: '2024-01-15',
      validUntil: '',
    });
  });
});
