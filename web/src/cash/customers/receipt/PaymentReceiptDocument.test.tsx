import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import { defaultBrandTheme } from '../../../core/theme/tenantBranding';
import type { PortfolioPayment } from '../portfolioRecords';
import { PaymentReceiptDocument, type ReceiptPrintFormat } from './PaymentReceiptDocument';
import { receiptProfile, standingPayment } from './receiptFixtures.testing';

afterEach(cleanup);

function renderReceipt(payment: PortfolioPayment, { profile = receiptProfile, format = 'ticket' as ReceiptPrintFormat, logoUrl = null as string | null } = {}) {
  render(<PaymentReceiptDocument billingProfile={profile} branding={{ ...defaultBrandTheme, logoUrl }} payment={payment} printFormat={format} />);
  return screen.getByRole('article');
}

describe('PaymentReceiptDocument', () => {
  it('prints a standing payment: who paid, where it went, and what is still owed', () => {
    const receipt = renderReceipt(standingPayment, { logoUrl: 'https://cdn.example/logo.png' });
    expect(screen.getByRole('article', { name: 'Recibo de caja RC-000007' })).toBe(receipt);
    expect(receipt.getAttribute('data-format')).toBe('ticket');
    expect(screen.getByRole('img', { name: 'Logo de Tienda Demo' })).toBeTruthy();
    const text = receipt.textContent ?? '';
    for (const line of ['Tienda Demo', 'NIT 900123456-7', 'Calle 10 # 5-20', 'RECIBO DE CAJA', 'RC-000007', 'Recibimos de', 'Lucía Restrepo', '1020304050', 'Sucursal: Sede Chapinero', 'Medio: Efectivo', 'Abono recibido', '$\u00a0100.000', 'Aplicado a', 'Saldo restante', '$\u00a020.000', 'Este cliente aún tiene cartera pendiente.']) {
      expect(text).toContain(line);
    }
    const rows = within(receipt).getAllByRole('row').slice(1).map((row) => row.textContent);
    expect(rows).toEqual(['R-000101 Pagada después del vencimiento$\u00a080.000', 'R-000102 Pagada antes del vencimiento$\u00a020.000']);
    expect(text).not.toContain('ANULADO');
    expect(text).not.toContain('Nota:');
  });

  it('without a number names itself by the id and prints the id\'s first 8 characters', () => {
    const receipt = renderReceipt({ ...standingPayment, receiptNumber: undefined });
    expect(screen.getByRole('article', { name: `Recibo de caja ${standingPayment.id}` })).toBe(receipt);
    expect(receipt.textContent).toContain('RECIBO DE CAJA5f0c2a9e');
    expect(receipt.textContent).not.toContain(standingPayment.id.slice(0, 9));
  });

  it.each([
    ['missing', undefined],
    ['zero', 0],
  ])('with the remaining balance %s prints the customer as settled', (_case, remaining) => {
    const text = renderReceipt({ ...standingPayment, remainingBalanceAfterCop: remaining }).textContent ?? '';
    expect(text).toContain('Paz y salvo$\u00a00La cartera registrada del cliente quedó pagada.');
    expect(text).not.toContain('Saldo restante');
  });

  it('prints a voided payment with its original amount and application, the void block and no balance', () => {
    const voided: PortfolioPayment = {
      ...standingPayment,
      status: 'voided',
      voidedAt: '2026-12-16T20:00:00.000Z',
      voidedBy: 'user-owner',
      voidReason: 'Registro duplicado por error',
    };
    const text = renderReceipt(voided).textContent ?? '';
    for (const line of ['ABONO ANULADO · importe original', '$\u00a0100.000', 'Aplicación original anulada', 'ANULADO', '16/12/2026', 'Responsable: user-owner', 'Motivo: Registro duplicado por error', 'Consulta Cartera para conocer el saldo vigente. Este recibo no acredita un pago vigente.']) {
      expect(text).toContain(line);
    }
    expect(text).not.toContain('Saldo restante');
    expect(text).not.toContain('Paz y salvo');
    cleanup();
    expect(renderReceipt({ ...voided, voidedByName: 'Sofía Dirección' }).textContent).toContain('Responsable: Sofía Dirección');
    cleanup();
    expect(renderReceipt({ ...voided, voidedBy: undefined, voidedAt: undefined }).textContent).toContain('Responsable: Usuario autorizado');
  });

  it('without a billing profile prints the fallback name, no tax id, and the branch as the address', () => {
    const text = renderReceipt(standingPayment, { profile: null as never, format: 'letter' }).textContent ?? '';
    expect(text).toContain('EstablecimientoSede Chapinero');
    expect(text).not.toContain('NIT');
  });

  it('prints the note and reads a placeholder document as unidentified', () => {
    const text = renderReceipt({ ...standingPayment, note: 'Transferencia confirmada', customerDocumentNumber: 'SIN-ID-CLI-0042' }).textContent ?? '';
    expect(text).toContain('Nota: Transferencia confirmada');
    expect(text).toContain('Sin identificación');
    expect(text).not.toContain('SIN-ID-CLI-0042');
  });
});
