import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { formatCop } from '../../core/money/copFormat';
import type { Sale } from '../records/sale';
import { SaleDetailDialog } from './SaleDetailDialog';
import { demoBranding, demoProfile, workedExampleSale } from './saleDocumentFixtures.testing';

afterEach(cleanup);

const remittance: Sale = {
  ...workedExampleSale,
  number: 'REM-7',
  documentType: 'remittance',
  lineDiscountCop: 0,
  invoiceDiscountCop: 0,
  createdByName: '',
};

describe('SaleDetailDialog', () => {
  it('reads a standing electronic invoice: who, when, where, both discounts, totals and lines', () => {
    render(<SaleDetailDialog billingProfile={demoProfile} branding={demoBranding} sale={workedExampleSale} onClose={() => undefined} />);
    const dialog = screen.getByRole('dialog', { name: 'FE-1' });
    within(dialog).getByText('Venta registrada');
    within(dialog).getByText('Registro interno. Esta factura electrónica todavía no fue enviada ni validada por la DIAN.');
    expect(within(dialog).queryByRole('status')).toBeNull();
    within(dialog).getByText('Andrés Mejía · 80012345');
    within(dialog).getByText('Sede Centro · Bodega principal');
    within(dialog).getByText('General · Efectivo');
    expect(workedExampleSale.lineDiscountCop).toBeGreaterThan(0);
    expect(within(dialog).getByText('Descuento productos').nextElementSibling?.textContent).toBe(`- ${formatCop(workedExampleSale.lineDiscountCop)}`);
    expect(within(dialog).getByText('Descuento factura').nextElementSibling?.textContent).toBe(`- ${formatCop(workedExampleSale.invoiceDiscountCop)}`);
    const lines = within(within(dialog).getByRole('list', { name: 'Productos de la venta' })).getAllByRole('listitem');
    expect(lines).toHaveLength(workedExampleSale.lines.length);
    within(lines[0]).getByText('CAM-001 · 7700000000017');
    within(lines[0]).getByText('2 × $ 11.900');
    within(lines[0]).getByText('$ 20.349');
    within(dialog).getByRole('button', { name: 'Ver e imprimir factura' });
  });

  it('marks a voided remittance, leaves out discounts of 0 and names an unknown recorder', () => {
    render(<SaleDetailDialog branding={demoBranding} sale={{ ...remittance, status: 'cancelled' }} onClose={() => undefined} />);
    const dialog = screen.getByRole('dialog', { name: 'REM-7' });
    within(dialog).getByText('Venta anulada');
    expect(within(dialog).getByRole('status').textContent).toBe('ANULADA · Este documento se conserva como historial; no es una venta vigente.');
    expect(within(dialog).queryByText('Descuento productos')).toBeNull();
    expect(within(dialog).queryByText('Descuento factura')).toBeNull();
    within(dialog).getByText('Operador POS');
    // Nothing to print with: no billing profile.
    expect(within(dialog).queryByRole('button', { name: /Ver e imprimir/ })).toBeNull();
  });

  it('opens the printable remittance and comes back to the detail when it closes', async () => {
    const user = userEvent.setup();
    render(<SaleDetailDialog billingProfile={demoProfile} branding={demoBranding} sale={remittance} onClose={() => undefined} />);
    await user.click(screen.getByRole('button', { name: 'Ver e imprimir remisión' }));
    expect(screen.queryByRole('dialog', { name: 'REM-7' })).toBeNull();
    await user.click(screen.getByRole('button', { name: 'Cerrar documento' }));
    screen.getByRole('dialog', { name: 'REM-7' });
  });

  it('closes only the document on top with Escape, then the detail with the next one', async () => {
    const user = userEvent.setup();
    const onClose = vi.fn();
    render(<SaleDetailDialog billingProfile={demoProfile} branding={demoBranding} sale={remittance} onClose={onClose} />);
    await user.click(screen.getByRole('button', { name: 'Ver e imprimir remisión' }));
    await user.keyboard('{Escape}');
    screen.getByRole('dialog', { name: 'REM-7' });
    expect(onClose).not.toHaveBeenCalled();
    await user.keyboard('{Escape}');
    expect(onClose).toHaveBeenCalledTimes(1);
  });
});
