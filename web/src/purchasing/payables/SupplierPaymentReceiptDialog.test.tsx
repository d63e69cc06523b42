import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import type { SupplierPayment } from './payableRecords';
import { SupplierPaymentReceiptDialog } from './SupplierPaymentReceiptDialog';

afterEach(cleanup);

const nbsp = '\u00a0';

const payment: SupplierPayment = {
  id: 'c0ffee00-0000-4000-8000-000000000001',
  number: 'CE-0002',
  paidAt: '2025-03-10',
  supplierName: 'Eléctricos Andes',
  supplierIdentificationNumber: '79555444',
  paymentMethodName: 'Transferencia',
  valueCop: 50_000,
  reference: 'TRF-20418',
  notes: 'Abono acordado por teléfono',
  applications: [
    { payableId: 'payable-1', supplierInvoiceNumber: 'EA-0087', purchaseNumber: 'COMP-0001', amountCop: 50_000, grossValueCop: 51_250, retefuenteCop: 1_250, reteivaCop: 0, reteicaCop: 0, otherWithholdingCop: 0 },
  ],
};

function renderVoucher(shown: SupplierPayment = payment) {
  const onClose = vi.fn();
  render(<SupplierPaymentReceiptDialog branding={{ ...defaultBrandTheme, taxId: 'NIT 900.123.456-7' }} payment={shown} tenantName="Café La Esquina" onClose={onClose} />);
  return { onClose, user: userEvent.setup() };
}

describe('the disbursement voucher', () => {
  it('opens on the ticket with its parties, applications and amount, and switches to the letter page', async () => {
    const { user } = renderVoucher();
    const dialog = screen.getByRole('dialog', { name: 'Comprobante de egreso CE-0002' });
    expect(dialog.textContent).toContain('PAGO REGISTRADO · TICKET 80 MM');
    expect(dialog.textContent).toContain('¡Listo! El pago quedó aplicado primero a la factura más antigua.');
    const document = screen.getByRole('article', { name: 'Comprobante de egreso CE-0002' });
    expect(document.className).toContain('print-document');
    expect(document.className).toContain('purchasing-payment-document');
    expect(document.getAttribute('data-format')).toBe('ticket');
    expect(document.querySelector('style')?.textContent).toContain('@page{size:80mm');
    for (const part of ['print-document-header', 'print-issuer', 'print-document-identity', 'print-parties', 'print-lines-table', 'print-summary', 'print-document-footer']) {
      expect(document.querySelector(`.${part}`), part).not.toBeNull();
    }
    const text = document.textContent ?? '';
    for (const expected of ['NIT 900.123.456-7', 'Pago a proveedor', 'COMPROBANTE DE EGRESO', '2025-03-10', 'Pagado a', '79555444', 'Referencia: TRF-20418', 'El pago quedó aplicado por antigüedad.', 'Abono acordado por teléfono', `Valor pagado$${nbsp}50.000`, `Documento auditable · ${payment.id}`]) {
      expect(text).toContain(expected);
    }
    const row = within(document).getAllByRole('row')[1]!;
    expect(within(row).getAllByRole('cell').map((cell) => cell.textContent)).toEqual(['EA-0087', 'COMP-0001', `$${nbsp}50.000`]);

    await user.click(within(screen.getByRole('group', { name: 'Formato de impresión' })).getByRole('button', { name: 'Carta' }));
    expect(dialog.textContent).toContain('PAGO REGISTRADO · CARTA');
    expect(document.getAttribute('data-format')).toBe('letter');
    expect(document.querySelector('style')?.textContent).toContain('@page{size:letter;margin:12mm}');
  });

  it('leaves out the reference and notes it does not have', () => {
    renderVoucher({ ...payment, reference: null, notes: undefined });
    const text = screen.getByRole('article').textContent ?? '';
    expect(text).not.toContain('Referencia:');
    expect(text).not.toContain('Abono acordado');
  });

  it('closes with Escape', async () => {
    const { onClose, user } = renderVoucher();
    await user.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
