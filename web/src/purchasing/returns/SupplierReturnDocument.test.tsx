import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import { SupplierReturnDocument } from './SupplierReturnDocument';
import { SupplierReturnReceiptDialog } from './SupplierReturnReceiptDialog';
import type { SupplierReturn } from './supplierReturnRecords';
import { recordedReturn } from './supplierReturnFixtures.testing';

afterEach(cleanup);

const text = (element: Element) => (element.textContent ?? '').replace(/\u00a0/g, ' ');

function renderVoucher(supplierReturn: SupplierReturn = recordedReturn, { taxId = null as string | null } = {}) {
  render(<SupplierReturnDocument branding={{ ...defaultBrandTheme, logoUrl: null, taxId }} supplierReturn={supplierReturn} tenantName="Café La Esquina" format="ticket" />);
  return screen.getByRole('article', { name: `Comprobante de devolución ${supplierReturn.number}` });
}

describe('SupplierReturnDocument', () => {
  it('prints the head, the parties with the voucher label of the reason, the lines and the footer', () => {
    const voucher = renderVoucher({ ...recordedReturn, supplierCreditNoteReference: 'NC-7781', notes: 'Dos bolsas rotas' }, { taxId: 'NIT 901.234.567-8' });
    expect(voucher.classList.contains('print-document')).toBe(true);
    expect(voucher.classList.contains('purchasing-return-document')).toBe(true);
    expect(voucher.getAttribute('data-format')).toBe('ticket');
    expect(voucher.querySelector('style')?.textContent).toContain('80mm');
    expect(text(voucher.querySelector('.print-issuer')!)).toBe('Café La EsquinaNIT 901.234.567-8Devolución a proveedor');
    expect(text(voucher.querySelector('.print-document-identity')!)).toBe('COMPROBANTE DE DEVOLUCIÓNDEV-00022025-03-10');
    expect(text(voucher.querySelector('.print-parties')!)).toBe('ProveedorTostadores del Valle S.A.S.Compra: COMP-0004MotivoProducto vencidoNota proveedor: NC-7781');
    const rows = within(voucher.querySelector('table')!).getAllByRole('row').map((row) => [...row.querySelectorAll('th, td')].map(text));
    expect(rows).toEqual([
      ['Producto', 'Cantidad', 'Total'],
      ['Café molido 500 gCAF-500', '1,5', '$ 17.850'],
    ]);
    expect(text(voucher.querySelector('.print-summary')!)).toContain('Salida de inventario registrada.Dos bolsas rotas');
    expect(text(voucher.querySelector('.print-document-footer')!)).toContain(`Documento auditable · ${recordedReturn.id}`);
    expect(voucher.querySelector('.print-document-footer .tendral-print-footer')).toBeTruthy();
  });

  it.each<[string, Partial<SupplierReturn>, string[]]>([
    [
      'every amount, a pending reconciliation above 0',
      { reconciliationPendingCop: 120 },
      ['Total devuelto', 'Menos cuenta por pagar', 'Retención no remitida revertida', 'Retención pendiente de conciliación autorizada', 'Valor neto con proveedor', 'Saldo a favor con proveedor'],
    ],
    ['a reconciliation of 0 left out', {}, ['Total devuelto', 'Menos cuenta por pagar', 'Retención no remitida revertida', 'Valor neto con proveedor', 'Saldo a favor con proveedor']],
    [
      'the optional amounts absent',
      { withholdingReversedCop: undefined, reconciliationPendingCop: undefined, settlementCop: undefined },
      ['Total devuelto', 'Menos cuenta por pagar', 'Saldo a favor con proveedor'],
    ],
    ['a reversal of 0 is still shown when given', { withholdingReversedCop: 0, reconciliationPendingCop: null }, ['Total devuelto', 'Menos cuenta por pagar', 'Retención no remitida revertida', 'Valor neto con proveedor', 'Saldo a favor con proveedor']],
  ])('amounts: %s', (_case, overrides, labels) => {
    const voucher = renderVoucher({ ...recordedReturn, ...overrides });
    expect([...voucher.querySelectorAll('.print-summary dt')].map(text)).toEqual(labels);
  });

  it('a record without lines prints the table head alone', () => {
    const voucher = renderVoucher({ ...recordedReturn, lines: undefined });
    expect(within(voucher.querySelector('table')!).getAllByRole('row')).toHaveLength(1);
  });
});

describe('SupplierReturnReceiptDialog', () => {
  it('opens on the ticket, switches to the letter page and closes with Escape', async () => {
    const onClose = vi.fn();
    const user = userEvent.setup();
    render(<SupplierReturnReceiptDialog branding={defaultBrandTheme} supplierReturn={recordedReturn} tenantName="Café La Esquina" onClose={onClose} />);
    const dialog = screen.getByRole('dialog', { name: 'Comprobante DEV-0002' });
    expect(dialog.textContent).toContain('DEVOLUCIÓN REGISTRADA · TICKET 80 MM');
    expect(dialog.textContent).toContain('Inventario y cuenta por pagar quedaron ajustados.');
    await user.click(within(screen.getByRole('group', { name: 'Formato de impresión' })).getByRole('button', { name: 'Carta' }));
    expect(dialog.textContent).toContain('DEVOLUCIÓN REGISTRADA · CARTA');
    expect(screen.getByRole('article').getAttribute('data-format')).toBe('letter');
    await user.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
