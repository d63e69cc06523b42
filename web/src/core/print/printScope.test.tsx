import { fireEvent, render, screen } from '@testing-library/react';
import { PrintToolbar } from './PrintToolbar';
import { printInventoryTicket } from './printInventoryTicket';
import { scopePrintTo } from './printScope';

// What the page looks like to the printer at the moment the print is asked for.
interface PrintMoment {
  scope: string | null;
  targets: string[];
  pageRule: string | null;
  job: unknown;
}

function printMoment(): PrintMoment {
  return {
    scope: document.body.getAttribute('data-tendral-print-scope'),
    targets: [...document.querySelectorAll('[data-tendral-print-target="true"]')].map((element) => element.id),
    pageRule: document.querySelector('style[data-tendral-print-page]')?.textContent ?? null,
    job: JSON.parse(document.body.getAttribute('data-tendral-print-job') ?? 'null'),
  };
}

const released: PrintMoment = { scope: null, targets: [], pageRule: null, job: null };

function DialogWithTwoPreviews() {
  return (
    <div role="dialog" aria-label="Comprobante">
      <p id="outside">Texto del diálogo</p>
      <section className="tendral-print-inline">
        <PrintToolbar format="ticket" printLabel="Imprimir el ticket" />
        <article id="ticket" className="print-document" data-format="ticket" aria-label="Ticket T-0001">
          Ticket
        </article>
      </section>
      <section className="tendral-print-inline">
        <PrintToolbar format="letter" printLabel="Imprimir la carta" />
        <article id="letter" className="print-document" data-format="letter">
          <header className="print-document-identity">
            <strong>REMISIÓN</strong> <strong>R-0001</strong> <span>9/03/2026</span>
          </header>
          Carta
        </article>
      </section>
    </div>
  );
}

let moments: PrintMoment[];

beforeEach(() => {
  moments = [];
  vi.spyOn(window, 'print').mockImplementation(() => {
    moments.push(printMoment());
  });
});

afterEach(() => {
  vi.restoreAllMocks();
  delete window.__TENDRAL_IPC__;
});

describe('printing exactly one document', () => {
  it.each([
    [
      'Imprimir el ticket',
      'ticket',
      /^@media print\{@page\{size:80mm \d+mm;margin:3mm\}\}$/,
      { title: 'Ticket T-0001', paper: { widthMm: 80, heightMm: expect.any(Number), marginMm: 3 } },
    ],
    [
      'Imprimir la carta',
      'letter',
      /^@media print\{@page\{size:letter;margin:12mm\}\}$/,
      { title: 'REMISIÓN R-0001', paper: { widthMm: 215.9, heightMm: 279.4, marginMm: 12 } },
    ],
  ])('the toolbar "%s" prints only its own document, on its own paper', (button, target, pageRule, job) => {
    render(<DialogWithTwoPreviews />);
    fireEvent.click(screen.getByRole('button', { name: button }));
    expect(moments).toEqual([{ scope: 'single', targets: [target], pageRule: expect.stringMatching(pageRule), job }]);
    expect(printMoment()).toEqual(released);
  });

  it('gives a ticket page the height of its measured content', () => {
    render(<DialogWithTwoPreviews />);
    const ticket = document.getElementById('ticket')!;
    const measuredWith: Array<string | null> = [];
    vi.spyOn(ticket, 'getBoundingClientRect').mockImplementation(() => {
      measuredWith.push(ticket.getAttribute('data-tendral-print-measure'));
      return { height: 1536 } as DOMRect;
    });
    const release = scopePrintTo(ticket);
    // 406.4 mm of content, 3 mm margins above and below and 2 mm of slack, rounded up.
    expect(printMoment().pageRule).toBe('@media print{@page{size:80mm 415mm;margin:3mm}}');
    expect(printMoment().job).toEqual({ title: 'Ticket T-0001', paper: { widthMm: 80, heightMm: 415, marginMm: 3 } });
    expect(measuredWith).toEqual(['']);
    expect(ticket.hasAttribute('data-tendral-print-measure')).toBe(false);
    release();
    release();
    expect(printMoment()).toEqual(released);
  });

  it('finds the first document of the dialog, or nothing outside any', () => {
    render(
      <>
        <DialogWithTwoPreviews />
        <button type="button" id="lonely">
          Suelto
        </button>
      </>,
    );
    const release = scopePrintTo(document.getElementById('outside')!);
    expect(printMoment().targets).toEqual(['ticket']);
    release();
    scopePrintTo(document.getElementById('lonely')!)();
    expect(printMoment()).toEqual(released);
  });
});

describe('printInventoryTicket', () => {
  it('uses the browser print outside the desktop shell', async () => {
    render(<DialogWithTwoPreviews />);
    await printInventoryTicket(document.getElementById('letter')!);
    expect(moments).toEqual([{ scope: 'single', targets: ['letter'], pageRule: expect.any(String), job: expect.any(Object) }]);
    expect(printMoment()).toEqual(released);
  });

  it('asks the desktop shell, never the browser, with the job written down, and keeps the scope until the page has printed', async () => {
    const invoke = vi.fn().mockImplementation(() => {
      moments.push(printMoment());
      return Promise.resolve(null);
    });
    window.__TENDRAL_IPC__ = { invoke };
    render(<DialogWithTwoPreviews />);
    await printInventoryTicket(document.getElementById('ticket')!);
    expect(invoke).toHaveBeenCalledWith('desktop_print_inventory_ticket', {});
    expect(moments).toEqual([
      {
        scope: 'single',
        targets: ['ticket'],
        pageRule: expect.any(String),
        job: { title: 'Ticket T-0001', paper: { widthMm: 80, heightMm: expect.any(Number), marginMm: 3 } },
      },
    ]);
    expect(window.print).not.toHaveBeenCalled();
    expect(printMoment()).toMatchObject({ scope: 'single', targets: ['ticket'] });
    window.dispatchEvent(new Event('afterprint'));
    expect(printMoment()).toEqual(released);
  });

  it('hands a refusal of the desktop shell to the caller as its text and releases the scope', async () => {
    window.__TENDRAL_IPC__ = { invoke: vi.fn().mockRejectedValue('No encontramos la ventana principal para imprimir.') };
    render(<DialogWithTwoPreviews />);
    await expect(printInventoryTicket(document.getElementById('ticket')!)).rejects.toBe(
      'No encontramos la ventana principal para imprimir.',
    );
    expect(printMoment()).toEqual(released);
  });

  it('moves a scope still held by the desktop print to the next document', async () => {
    window.__TENDRAL_IPC__ = { invoke: vi.fn().mockResolvedValue(null) };
    render(<DialogWithTwoPreviews />);
    await printInventoryTicket(document.getElementById('ticket')!);
    await printInventoryTicket(document.getElementById('letter')!);
    expect(printMoment()).toMatchObject({
      targets: ['letter'],
      pageRule: expect.stringContaining('letter'),
      job: { title: 'REMISIÓN R-0001' },
    });
    expect(document.querySelectorAll('style[data-tendral-print-page]')).toHaveLength(1);
    window.dispatchEvent(new Event('afterprint'));
    expect(printMoment()).toEqual(released);
  });

  it('releases the scope when the page prints while the shell still waits for the job', async () => {
    window.__TENDRAL_IPC__ = {
      invoke: vi.fn().mockImplementation(() => {
        window.dispatchEvent(new Event('afterprint'));
        return Promise.resolve(null);
      }),
    };
    render(<DialogWithTwoPreviews />);
    await printInventoryTicket(document.getElementById('ticket')!);
    expect(printMoment()).toEqual(released);
  });
});

describe('the print toolbar in the desktop shell', () => {
  it('prints through the shell\'s command, so that the shell can set the paper', async () => {
    const invoke = vi.fn().mockImplementation(() => {
      moments.push(printMoment());
      return Promise.resolve(null);
    });
    window.__TENDRAL_IPC__ = { invoke };
    render(<DialogWithTwoPreviews />);
    fireEvent.click(screen.getByRole('button', { name: 'Imprimir la carta' }));
    await vi.waitFor(() => expect(invoke).toHaveBeenCalledWith('desktop_print_inventory_ticket', {}));
    expect(moments).toEqual([
      expect.objectContaining({ targets: ['letter'], job: expect.objectContaining({ title: 'REMISIÓN R-0001' }) }),
    ]);
    expect(window.print).not.toHaveBeenCalled();
  });

  it('falls back to the web view\'s own print of the document when the command is refused', async () => {
    window.__TENDRAL_IPC__ = { invoke: vi.fn().mockRejectedValue('No pudimos abrir la impresión: sin impresoras') };
    render(<DialogWithTwoPreviews />);
    fireEvent.click(screen.getByRole('button', { name: 'Imprimir el ticket' }));
    await vi.waitFor(() => expect(window.print).toHaveBeenCalled());
    expect(moments).toEqual([expect.objectContaining({ scope: 'single', targets: ['ticket'] })]);
    expect(printMoment()).toEqual(released);
  });
});
