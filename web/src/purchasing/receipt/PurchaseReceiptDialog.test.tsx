import { cleanup, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { defaultBrandTheme } from '../../core/theme/tenantBranding';
import { PurchaseReceiptDialog } from './PurchaseReceiptDialog';
import { savedPurchase } from './purchaseFixtures.testing';

afterEach(cleanup);

function renderDialog() {
  const onClose = vi.fn();
  render(<PurchaseReceiptDialog branding={defaultBrandTheme} purchase={savedPurchase} tenantName="Café La Esquina" onClose={onClose} />);
  return { onClose, user: userEvent.setup() };
}

describe('PurchaseReceiptDialog', () => {
  it('opens on the ticket and switches the document and its kicker to the letter page', async () => {
    const { user } = renderDialog();
    const dialog = screen.getByRole('dialog', { name: 'Comprobante de compra COMP-0004' });
    expect(dialog.textContent).toContain('COMPRA REGISTRADA · TICKET 80 MM');
    expect(dialog.textContent).toContain('¡Listo! Tu inventario y tus cuentas quedaron actualizados.');
    expect(screen.getByRole('article').getAttribute('data-format')).toBe('ticket');

    await user.click(within(screen.getByRole('group', { name: 'Formato de impresión' })).getByRole('button', { name: 'Carta' }));
    expect(dialog.textContent).toContain('COMPRA REGISTRADA · CARTA');
    expect(screen.getByRole('article').getAttribute('data-format')).toBe('letter');
  });

  it.each([
    ['Escape', (user: ReturnType<typeof userEvent.setup>) => user.keyboard('{Escape}')],
    ['its close button', (user: ReturnType<typeof userEvent.setup>) => user.click(screen.getByRole('button', { name: 'Cerrar comprobante' }))],
  ])('closes with %s', async (_how, close) => {
    const { onClose, user } = renderDialog();
    await close(user);
    expect(onClose).toHaveBeenCalledTimes(1);
  });

  it('prints only its own document with the browser print', async () => {
    const { user } = renderDialog();
    const print = vi.spyOn(window, 'print').mockImplementation(() => {
      expect(document.querySelector('[data-tendral-print-target="true"]')).toBe(screen.getByRole('article'));
    });
    await user.click(screen.getByRole('button', { name: 'Imprimir ticket' }));
    expect(print).toHaveBeenCalledTimes(1);
    print.mockRestore();
  });
});
