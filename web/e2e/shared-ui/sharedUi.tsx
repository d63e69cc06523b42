// The shared pieces in a real page for the end-to-end tests: by default a workspace-like page
// with a dialog holding a long ticket and a letter, each with its print toolbar; with
// ?view=download a button that downloads a workbook; with ?view=table a catalogue of ten thousand
// rows; with ?view=dialog a dialog taller than the window; with ?view=sale-document a saved sale's
// document to reprint.
import type { ReactNode } from 'react';
import { createRoot } from 'react-dom/client';
import '../../src/core/globalStyles';
import { printInventoryTicket } from '../../src/core/print/printInventoryTicket';
import type { PrintFormat } from '../../src/core/print/printFormat';
import { PrintPageStyle } from '../../src/core/print/PrintPageStyle';
import { PrintToolbar } from '../../src/core/print/PrintToolbar';
import { TendralPrintFooter } from '../../src/core/print/TendralPrintFooter';
import { TicketDocumentHeader } from '../../src/core/print/TicketDocumentHeader';
import { downloadXlsxWorkbook } from '../../src/core/spreadsheet/xlsxWriter';
import { defaultBrandTheme } from '../../src/core/theme/tenantBranding';
import { KitDialogPage } from './KitDialogPage';
import { KitTablePage } from './KitTablePage';
import { SaleDocumentPage } from './SaleDocumentPage';

function print(trigger: HTMLButtonElement) {
  printInventoryTicket(trigger).catch((refusal: unknown) => {
    document.body.dataset.printRefusal = String(refusal);
  });
}

function Inline({ format, children }: { format: PrintFormat; children: ReactNode }) {
  return (
    <section className="tendral-print-inline">
      <PrintToolbar format={format} onPrint={print} />
      {children}
    </section>
  );
}

const ticketLines = Array.from({ length: 60 }, (_, i) => i + 1);

function PrintPage() {
  return (
    <div style={{ display: 'flex', height: '100vh', overflow: 'hidden' }}>
      <aside style={{ width: 240 }}>Barra lateral del espacio de trabajo</aside>
      <main style={{ flex: 1, overflow: 'auto' }}>
        <p>Contenido de la página</p>
      </main>
      <div className="commercial-dialog-backdrop">
        <div className="commercial-dialog" role="dialog" aria-label="Documentos">
          <Inline format="ticket">
            <article id="ticket" className="print-document" data-format="ticket">
              <PrintPageStyle format="ticket" />
              <TicketDocumentHeader
                branding={{ ...defaultBrandTheme, taxId: 'NIT 900123456-7' }}
                tenantName="Ferretería Central"
                title="Salida de inventario"
                number="SAL-000123"
              />
              <table className="print-lines-table">
                <tbody>
                  {ticketLines.map((line) => (
                    <tr key={line}>
                      <td>Línea de ticket {line}</td>
                      <td>{line}</td>
                      <td>$ 1.000</td>
                    </tr>
                  ))}
                </tbody>
              </table>
              <p>Fin del ticket</p>
              <TendralPrintFooter />
            </article>
          </Inline>
          <Inline format="letter">
            <article id="letter" className="print-document" data-format="letter">
              <PrintPageStyle format="letter" />
              <h2>Carta de cobro</h2>
              <p>Documento en tamaño carta.</p>
            </article>
          </Inline>
        </div>
      </div>
    </div>
  );
}

function DownloadPage() {
  const download = () =>
    downloadXlsxWorkbook('Ventas por día / Bogotá', [
      { name: 'Ventas', rows: [['Producto', 'Total'], ['Tornillo', 1500]] },
      { name: 'Ventas', rows: [['Vendedor'], ['Ana']] },
    ]);
  return (
    <button type="button" className="report-download-button" onClick={download}>
      Descargar libro
    </button>
  );
}

const views: Record<string, () => ReactNode> = {
  download: () => <DownloadPage />,
  table: () => <KitTablePage />,
  dialog: () => <KitDialogPage />,
  'sale-document': () => <SaleDocumentPage />,
};
const view = views[new URLSearchParams(window.location.search).get('view') ?? ''];
createRoot(document.getElementById('root')!).render(view ? view() : <PrintPage />);
document.body.dataset.ready = 'true';
