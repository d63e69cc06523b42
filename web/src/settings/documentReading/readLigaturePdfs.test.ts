import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { readResolutionDocument } from './readResolutionDocument';
import { readRutDocument } from './rut/readRutDocument';

// The fixtures are Chromium prints of the HTML beside them in DejaVu Serif, whose "fi" and "fl"
// ligatures pdf.js gives as text pieces of their own:
//   chromium --headless --no-sandbox --disable-gpu --no-pdf-header-footer --print-to-pdf=<name>.pdf <name>.html
// pdf.js runs here as its Node build, the same library and text path the browser uses.
vi.mock('pdfjs-dist', () => import('pdfjs-dist/legacy/build/pdf.mjs'));
vi.mock('pdfjs-dist/build/pdf.worker.min.mjs?url', () => ({ default: 'pdfjs-dist/legacy/build/pdf.worker.mjs' }));

const fixture = (name: string) => new File([readFileSync(join(import.meta.dirname, 'fixtures', name))], name, { type: 'application/pdf' });

describe('PDFs whose font joins fi and fl', () => {
  it('a resolution gives its prefix and both dates', async () => {
    expect(await readResolutionDocument(fixture('resolution-ligatures.pdf'))).toEqual({
      authorizationNumber: '18764012345678',
      prefix: 'SETP',
      rangeFrom: 1,
      rangeTo: 5000,
      validFrom: '2024-01-15',
      validUntil: '2026-01-15',
    });
  });

  it('a RUT gives its NIT and keeps the space before a word that starts with a ligature', async () => {
    expect(await readRutDocument(fixture('rut-ligatures.pdf'), () => {})).toMatchObject({
      nit: '901234567',
      verificationDigit: '7',
      legalName: 'PANADERÍA EL TRIGO S.A.S.',
      tradeName: 'Pan fino',
      department: 'Antioquia',
      city: 'Medellín',
    });
  });
});
