import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import type { Sale } from '../records/sale';
import { SavedSaleDocumentDialog } from './SavedSaleDocumentDialog';
import { demoBranding, demoProfile, workedExampleSale } from './saleDocumentFixtures.testing';

const lucia = {
  name: 'Lucía Restrepo',
  documentNumber: '1020304050',
  address: 'Calle 10 # 5-20',
  city: 'Medellín',
  country: 'Colombia',
  phone: '3001234567',
  email: 'lucia@example.test',
};

const creditRemittance: Sale = {
  ...workedExampleSale,
  number: 'REM-7',
  documentType: 'remittance',
  paymentMethodName: 'Pago combinado',
  payments: [
    { paymentMethodId: 'method-cash', paymentMethodName: 'Efectivo', amountCop: 14_599, isCredit: false },
    { paymentMethodId: 'method-credit', paymentMethodName: 'Crédito propio', amountCop: 20_000, isCredit: true },
  ],
  creditPrincipalCop: 20_000,
  notes: 'Entregar en portería',
  subtotalCop: 34_599,
  taxCop: 0,
};

let fetchSpy: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  fetchSpy = vi.spyOn(globalThis, 'fetch');
});
afterEach(() => {
  vi.restoreAllMocks();
});

function open(sale: Sale, options: { profile?: typeof demoProfile; customer?: typeof lucia; logoUrl?: string } = {}) {
  const onClose = vi.fn();
  render(
    <SavedSaleDocumentDialog
      billingProfile={options.profile ?? demoProfile}
      branding={{ ...demoBranding, logoUrl: options.logoUrl ?? null }}
      customer={options.customer}
      sale={sale}
      onClose={onClose}
    />,
  );
  const dialog = screen.getByRole('dialog');
  const printed = dialog.querySelector<HTMLElement>('.print-document')!;
  return { onClose, dialog, printed };
}

function texts(root: Element, selector: string): string[] {
  return [...root.querySelectorAll(selector)].map((element) => element.textContent ?? '');
}

describe('SavedSaleDocumentDialog', () => {
  it('reprints the worked example from the sale alone, with the allocated line totals and the recorded totals, sending nothing', () => {
    const { dialog, printed } = open(workedExampleSale);
    expect(within(dialog).getByRole('heading', { name: 'Factura electrónica de venta' })).toBeTruthy();
    expect(dialog.textContent).toContain('Vista previa · Ticket 80 mm');
    expect(printed.getAttribute('data-format')).toBe('ticket');
    expect(texts(printed, '.print-lines-table tbody td:last-child')).toEqual(['$\u00a020.349', '$\u00a07.125', '$\u00a07.125']);
    expect(texts(printed, '.print-lines-table tbody td:first-child')).toEqual([
      'Camiseta básicaCAM-001 · 7700000000017',
      'Queso campesino (kg)QUE-KG · 7700000000024',
      'Arroz 500 gARR-500 · 7700000000031',
    ]);
    expect(texts(printed, '.print-summary dl > div')).toEqual([
      'Descuento productos- $\u00a02.380',
      'Descuento factura- $\u00a01.821',
      'Subtotal$\u00a031.011',
      'IVA$\u00a03.588',
      'Total$\u00a034.599',
    ]);
    expect(texts(printed, '.print-parties > div:first-child p')).toEqual(['Andrés Mejía', 'Documento: 80012345']);
    expect(texts(printed, '.print-parties > div:last-child p')).toEqual([
      'Sucursal: Sede Centro',
      'Bodega: Bodega principal',
      'Vendedor: Ana Gómez',
      'Pago: Contado · Efectivo',
      'Efectivo: $\u00a034.599',
    ]);
    expect(printed.querySelector('.print-draft-banner')?.textContent).toBe('BORRADOR · NO TRANSMITIDO NI VALIDADO POR LA DIAN');
    expect(printed.querySelector('.print-electronic-status')?.textContent).toContain('Autorización de numeración pendiente.');
    expect(printed.querySelector('.print-delivery-signatures')).toBeNull();
    expect(printed.querySelector('.print-observations')).toBeNull();
    expect(dialog.querySelector('.document-legal-warning')?.getAttribute('data-incomplete')).toBe('true');
    expect(fetchSpy).not.toHaveBeenCalled();
  });

  it('prints the figures of the sale record, never totals worked out again', () => {
    const { printed } = open({ ...workedExampleSale, subtotalCop: 31_010, taxCop: 3_590, totalCop: 34_600 });
    expect(texts(printed, '.print-summary dl > div').slice(2)).toEqual(['Subtotal$\u00a031.010', 'IVA$\u00a03.590', 'Total$\u00a034.600']);
  });

  it('heads a cancelled sale with "ANULADA" and leaves the rest of the document as it was', () => {
    const valid = open(workedExampleSale).printed.textContent!;
    cleanup();
    const { printed } = open({ ...workedExampleSale, status: 'cancelled' });
    const heading = printed.firstElementChild!;
    expect(heading.textContent).toBe('ANULADA · documento conservado para consulta');
    expect(printed.textContent).toBe(heading.textContent + valid);
  });

  it('prints a remittance partly on credit with its payments, observations and signature boxes', () => {
    const { dialog, printed } = open(creditRemittance, { customer: lucia });
    expect(within(dialog).getByRole('heading', { name: 'Remisión' })).toBeTruthy();
    expect(printed.querySelector('.print-document-identity')?.textContent).toContain('REMISIÓNREM-7');
    expect(texts(printed, '.print-parties > div:first-child p')).toEqual([
      'Lucía Restrepo',
      'Documento: 1020304050',
      'Calle 10 # 5-20 · Medellín · Colombia',
      '3001234567 · lucia@example.test',
    ]);
    expect(printed.textContent).toContain('Pago: Con saldo a crédito · Pago combinado');
    expect(texts(printed, '.printed-payment')).toEqual(['Efectivo: $\u00a014.599', 'Crédito propio: $\u00a020.000 · pendiente en Cartera']);
    expect(texts(printed, '.print-lines-table tbody td:nth-child(5)')).toEqual(['0%', '0%', '0%']);
    expect(texts(printed, '.print-summary > div p')).toEqual(['Base IVA 0%: $\u00a034.599 · IVA: $\u00a00']);
    expect(printed.querySelector('.print-observations')?.textContent).toBe('Observaciones: Entregar en portería');
    expect(texts(printed, '.print-delivery-signatures > div')).toEqual([
      'EntregóNombre, documento y firma',
      'Recibió a satisfacciónNombre, documento, fecha y firma',
    ]);
    expect(printed.querySelector('.print-draft-banner, .print-electronic-status')).toBeNull();
    const warning = dialog.querySelector('.document-legal-warning')!;
    expect(warning.textContent).toBe('Documento comercial de entrega. No es factura de venta ni documento equivalente.');
    expect(warning.hasAttribute('data-incomplete')).toBe(false);
  });

  it('starts in the profile format, switches format, and closes from both the toolbar and the ×', () => {
    const { dialog, printed, onClose } = open(workedExampleSale, { profile: { ...demoProfile, defaultPrintFormat: 'letter' } });
    expect(printed.getAttribute('data-format')).toBe('letter');
    expect(dialog.textContent).toContain('Vista previa · Carta');
    expect(printed.querySelector('style')?.textContent).toBe('@media print{@page{size:letter;margin:12mm}}');
    fireEvent.click(within(dialog).getByRole('button', { name: 'Ticket 80 mm' }));
    expect(printed.getAttribute('data-format')).toBe('ticket');
    expect(dialog.textContent).toContain('Vista previa · Ticket 80 mm');
    fireEvent.click(within(dialog).getByRole('button', { name: 'Cerrar' }));
    fireEvent.click(within(dialog).getByRole('button', { name: 'Cerrar documento' }));
    expect(onClose).toHaveBeenCalledTimes(2);
  });

  it.each([
    ['a logo and a trade name', 'https://cdn.test/logo.png', demoProfile, 'Logo de Tienda Demo', 1],
    ['no logo and no trade name', undefined, { ...demoProfile, tradeName: '' }, null, 1],
  ])('with %s prints the right image and the business name once', (_case, logoUrl, profile, alt, businessNameCount) => {
    const { printed } = open(workedExampleSale, { logoUrl, profile });
    expect(printed.querySelector('img')?.getAttribute('alt') ?? null).toBe(alt);
    expect(printed.querySelector('.print-issuer')!.textContent!.split('Tienda Demo S.A.S.').length - 1).toBe(businessNameCount);
  });

  it.each([
    ['the profile footer', 'Vuelve pronto.', 'Vuelve pronto.'],
    ['the default footer', '', 'Gracias por confiar en nosotros.'],
  ])('closes with %s and the maker line', (_case, documentFooter, closing) => {
    const { printed } = open(workedExampleSale, { profile: { ...demoProfile, documentFooter } });
    const footer = printed.querySelector('.print-document-footer')!;
    expect(footer.firstElementChild?.textContent).toBe(closing);
    expect(footer.textContent).toContain('Impreso por Software Tendral - POS');
  });
});
