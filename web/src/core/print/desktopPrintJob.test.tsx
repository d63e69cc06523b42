import { render } from '@testing-library/react';
import type { ReactElement } from 'react';
import { printableTitle } from './desktopPrintJob';

describe('printableTitle', () => {
  it.each<[string, ReactElement, string | undefined]>([
    [
      'its label',
      <article className="print-document" aria-label="Recibo de caja RC-0007">
        <div className="print-document-identity">
          <strong>RECIBO</strong>
        </div>
      </article>,
      'Recibo de caja RC-0007',
    ],
    [
      'the heading that labels it',
      <article className="print-document" aria-labelledby="closure-heading">
        <h2 id="closure-heading">
          Cierre de caja{'\n'}
          <span>Sede Centro</span>
        </h2>
      </article>,
      'Cierre de caja Sede Centro',
    ],
    [
      'the heading and number of its identity block',
      <article className="print-document">
        <div className="print-document-identity">
          <strong>REMISIÓN</strong>
          <strong>R-0001</strong>
          <span>9/03/2026</span>
        </div>
      </article>,
      'REMISIÓN R-0001',
    ],
    [
      'the title and number of its ticket header',
      <article className="print-document">
        <header className="ticket-document-header">
          <strong className="ticket-document-tenant">Ferretería Central</strong>
          <span className="ticket-document-title">Salida de inventario</span>
          <strong className="ticket-document-number">SAL-000123</strong>
        </header>
      </article>,
      'Salida de inventario SAL-000123',
    ],
    ['nothing', <article className="print-document" aria-label="  " />, undefined],
  ])('names a document by %s', (_, document, title) => {
    const { container } = render(document);
    expect(printableTitle(container.firstElementChild as HTMLElement)).toBe(title);
  });
});
