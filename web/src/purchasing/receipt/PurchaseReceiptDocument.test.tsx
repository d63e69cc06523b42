import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import type { Purchase } from '../records/purchase';
import { PurchaseReceiptDocument, type PurchaseReceiptFormat } from './PurchaseReceiptDocument';
import { savedPurchase } from './purchaseFixtures.testing';

afterEach(cleanup);

function renderReceipt(purchase: Purchase = savedPurchase, { format = 'ticket' as PurchaseReceiptFormat, logoUrl = null as string | null, taxId = null as string | null } = {}) {
  render(<PurchaseReceiptDocument branding={{ ...defaultBrandTheme, logoUrl, taxId }} purchase={purchase} tenantName="Café La Esquina" format={format} />);
  return screen.getByRole('article', { name: `Comprobante de compra ${purchase.number}` });
}

const text = (element: Element) => (element.textContent ?? '').replace(/\u00a0/g, ' ');

describe('PurchaseReceiptDocument', () => {
  it('prints the head, the parties, the lines with their stored values and the amounts', () => {
    const receipt = renderReceipt(savedPurchase, { logoUrl: 'https://cdn.example/logo.png', taxId: 'NIT 901.234.567-8' });
    expect(receipt.classList.contains('print-document')).toBe(true);
    expect(receipt.classList.contains('purchase-receipt-document')).toBe(true);
    expect(screen.getByRole('img', { name: 'Logo de Café La Esquina' })).toBeTruthy();
    const header = receipt.querySelector('.print-document-header')!;
    expect(text(header.querySelector('.print-issuer')!)).toBe('Café La EsquinaNIT 901.234.567-8Comprobante interno de compra');
    expect(text(header.querySelector('.print-document-identity')!)).toMatch(/^COMPROBANTE DE COMPRACOMP-00041[56]\/12\/2026/);
    expect(text(receipt.querySelector('.print-parties')!)).toBe(
      'ProveedorTostadores del Valle S.A.S.Factura del proveedor: FV-8812RecepciónBodega principalFecha de factura: 2026-12-15Fecha de entrega: 2026-12-16',
    );

    const table = receipt.querySelector('table')!;
    expect(table.classList.contains('print-lines-table')).toBe(true);
    expect(table.classList.contains('purchase-receipt-lines')).toBe(true);
    const rows = within(table).getAllByRole('row').map((row) => [...row.querySelectorAll('th, td')].map(text));
    expect(rows).toEqual([
      ['Producto', 'Cant.', 'Costo', 'Subtotal', 'IVA', 'Total'],
      ['Café molido 500 gCAF-500', '2', '$ 10.000', '$ 20.000', '$ 3.800', '$ 23.800'],
      // Without a reference the barcode names the product; without either, the name alone.
      ['Azúcar 1 kg7709876543210', '3', '$ 1.250', '$ 3.750', '$ 188', '$ 3.938'],
      ['Filtros de papel', '4', '$ 500', '$ 2.000', '$ 0', '$ 2.000'],
    ]);

    const summary = text(receipt.querySelector('.print-summary')!);
    expect(summary).toContain('Forma de pago: Efectivo');
    expect(summary).toContain('Compra de productos · proveedor declarante · 2,5%: −$ 644');
    expect(summary).not.toContain('sin retenciones');
    expect(summary).toContain('Subtotal$ 25.750IVA$ 3.988Total compra$ 29.738Retenciones−$ 644Neto pagado / por pagar$ 29.094');
    expect(receipt.querySelector('.print-summary .print-tax-summary')).toBeTruthy();

    expect(receipt.querySelector('.print-observations')).toBeNull();
    expect(text(receipt.querySelector('.print-document-footer')!)).toContain(`Compra registrada con trazabilidad de inventario · Auditoría ${savedPurchase.id}`);
    expect(receipt.querySelector('.print-document-footer .tendral-print-footer')).toBeTruthy();
  });

  it('without a logo or tax id keeps an empty box and prints no tax line', () => {
    const receipt = renderReceipt();
    expect(screen.queryByRole('img')).toBeNull();
    expect(receipt.querySelector('.print-document-header [aria-hidden="true"]')).toBeTruthy();
    expect(text(receipt.querySelector('.print-issuer')!)).toBe('Café La EsquinaComprobante interno de compra');
  });

  it('prints a credit purchase without withholdings, with its due date and its notes', () => {
    const credit: Purchase = {
      ...savedPurchase,
      paymentType: 'credit',
      paymentMethodName: null,
      dueAt: '2027-01-14',
      withholdings: [],
      totalWithholdingCop: 0,
      netPayableCop: 29_738,
      notes: 'Llegó una caja golpeada',
    };
    const receipt = renderReceipt(credit, { format: 'letter' });
    const summary = text(receipt.querySelector('.print-summary')!);
    expect(summary).toContain('Forma de pago: Crédito · vence 2027-01-14');
    expect(summary).toContain('Compra registrada sin retenciones.');
    expect(summary).toContain('Retenciones$ 0Neto pagado / por pagar$ 29.738');
    expect(text(receipt.querySelector('.print-observations')!)).toBe('Observaciones: Llegó una caja golpeada');
  });

  it.each([
    ['ticket', '@page{size:80mm 297mm;margin:3mm}'],
    ['letter', '@page{size:letter;margin:12mm}'],
  ] as const)('as a %s carries its format and its own page rule', (format, rule) => {
    const receipt = renderReceipt(savedPurchase, { format });
    expect(receipt.getAttribute('data-format')).toBe(format);
    expect(receipt.querySelector('style')?.textContent).toBe(`@media print{${rule}}`);
  });
});
