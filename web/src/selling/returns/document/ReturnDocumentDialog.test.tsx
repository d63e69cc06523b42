import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { defaultBrandTheme } from '../../../core/theme/tenantBranding';
import { billingProfileDefaults, type BillingProfile } from '../../../settings';
import type { SalesReturn } from '../salesReturnRecords';
import { ReturnDocumentDialog } from './ReturnDocumentDialog';

// An electronic invoice's return (VAT reversed, electronic note) and a manual one, on the roll.
const profile: BillingProfile = { ...billingProfileDefaults, businessName: 'Tienda Demo S.A.S.', taxId: '900123456' };

const fromInvoice: SalesReturn = {
  id: 'return-1',
  tenantId: 'tenant-demo',
  number: 'DEV-1',
  createdAt: '2026-03-14T20:05:00.000Z',
  creditNote: { number: 'NC-3', balanceCop: 10_000, documentType: 'electronic' },
  originalSaleId: 'sale-fe-45',
  originalSaleNumber: 'FE-000045',
  originalSaleType: 'electronic',
  customerName: 'Lucía Restrepo',
  customerDocumentNumber: '1020304050',
  branchId: 'branch-chapinero',
  branchName: 'Sede Chapinero',
  locationName: 'Bodega principal',
  reason: 'defective',
  notes: 'Empaque roto',
  createdByName: 'Camila Rojas',
  lines: [{ id: 'l1', productName: 'Café molido 500 g', productReference: 'CAF-500', quantity: 3, unitValueCop: 3_333, subtotalCop: 9_524, taxCop: 476, costCop: 42_000, totalCop: 10_000 }],
  totalQuantity: 3,
  subtotalCop: 9_524,
  taxCop: 476,
  totalCop: 10_000,
  costCop: 42_000,
};

const manual: SalesReturn = {
  ...fromInvoice,
  number: 'DEV-2',
  creditNote: { number: 'NC-4', balanceCop: 7_502, documentType: 'internal' },
  originalSaleId: undefined,
  originalSaleNumber: undefined,
  originalSaleType: undefined,
  reason: 'changed_mind',
  notes: '',
  lines: [{ id: 'l2', productName: 'Queso campesino (kg)', productReference: 'QUE-KG', quantity: 1.5, unitValueCop: 5_001, subtotalCop: 7_502, taxCop: 0, costCop: 4_800, totalCop: 7_502 }],
  subtotalCop: 7_502,
  taxCop: 0,
  totalCop: 7_502,
};

afterEach(cleanup);

function open(salesReturn: SalesReturn, options: { billingProfile?: BillingProfile; logoUrl?: string | null; taxId?: string | null } = {}) {
  const onClose = vi.fn();
  render(
    <ReturnDocumentDialog
      billingProfile={options.billingProfile ?? profile}
      branding={{ ...defaultBrandTheme, logoUrl: options.logoUrl ?? null, taxId: options.taxId ?? null }}
      salesReturn={salesReturn}
      onClose={onClose}
    />,
  );
  const dialog = screen.getByRole('dialog', { name: 'Inventario actualizado. Cuenta clara.' });
  const ticket = dialog.querySelector<HTMLElement>('.print-document.return-print-document')!;
  const facts = [...ticket.querySelectorAll('dl div')].map((row) => [...row.children].map((cell) => cell.textContent));
  return { onClose, dialog, ticket, facts };
}

describe('ReturnDocumentDialog', () => {
  it('prints the credit note of an invoice return: header, facts, lines, VAT reversed, balance and the pending-connector line', () => {
    const { ticket, facts } = open(fromInvoice, { logoUrl: 'https://logo.test/l.png' });
    expect(ticket.dataset.format).toBe('ticket');
    expect(within(ticket).getByRole('img', { name: 'Logo' })).toBeTruthy();
    const head = [...ticket.querySelector('header')!.children].map((part) => part.textContent);
    expect(head).toEqual(['', 'Tienda Demo S.A.S.', 'NIT 900123456', 'NOTA CRÉDITO', 'NC-3', '14/03/2026, 3:05 p. m.']);
    expect(facts).toEqual([
      ['Devolución:', 'DEV-1'],
      ['Factura original:', 'FE-000045'],
      ['Cliente:', 'Lucía Restrepo'],
      ['Documento:', '1020304050'],
      ['Motivo:', 'Producto defectuoso'],
      ['Observación:', 'Empaque roto'],
      ['Subtotal', '$\u00a09.524'],
      ['IVA reversado', '$\u00a0476'],
      ['Total nota crédito', '$\u00a010.000'],
      ['Saldo disponible', '$\u00a010.000'],
    ]);
    const rows = [...ticket.querySelectorAll('tr')].map((row) => [...row.children].map((cell) => cell.textContent));
    expect(rows).toEqual([
      ['Producto', 'Cant.', 'Valor', 'Total'],
      ['Café molido 500 g', '3', '$\u00a03.333', '$\u00a010.000'],
    ]);
    expect(ticket.textContent).toContain('Documento electrónico registrado; envío DIAN pendiente de validación del conector.');
    expect(ticket.textContent).toContain('Impreso por Software Tendral - POS');
  });

  it('leaves out what a manual return does not have, and falls back to the brand’s tax id and the product name', () => {
    const { ticket, facts } = open(manual, { billingProfile: { ...profile, businessName: ' ', taxId: '' }, taxId: '800765432' });
    expect(ticket.querySelector('img')).toBeNull();
    expect(within(ticket).getByText('Tendral POS')).toBeTruthy();
    expect(within(ticket).getByText('NIT 800765432')).toBeTruthy();
    expect(facts.map(([label]) => label)).toEqual(['Devolución:', 'Cliente:', 'Documento:', 'Motivo:', 'Subtotal', 'Total nota crédito', 'Saldo disponible']);
    expect(within(ticket).getByText('1,5')).toBeTruthy();
    expect(ticket.textContent).not.toContain('DIAN');
  });

  it('closes from the toolbar and from "×", and offers no format choice', () => {
    const { onClose, dialog } = open(fromInvoice);
    expect(within(dialog).queryByLabelText('Formato de impresión')).toBeNull();
    for (const close of within(dialog).getAllByRole('button', { name: 'Cerrar' })) fireEvent.click(close);
    expect(onClose).toHaveBeenCalledTimes(2);
  });
});
