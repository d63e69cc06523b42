import { fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { printInventoryTicket } from '../../../core/print/printInventoryTicket';
import { builtInBrandTheme } from '../../../core/theme/builtInBrand';
import type { DeliveryOrder } from '../records/deliveryOrder';
import { DeliveryPrintDialog } from './DeliveryPrintDialog';
import { preparedOrder } from './deliveryOrderFixtures.testing';

vi.mock('../../../core/print/printInventoryTicket', () => ({ printInventoryTicket: vi.fn() }));

function open(order: DeliveryOrder, packageNumber: number, logoUrl: string | null = null) {
  const onClose = vi.fn();
  render(
    <DeliveryPrintDialog
      target={{ kind: 'packageLabel', order, packageNumber }}
      brandName="Tienda Demo"
      branding={{ ...builtInBrandTheme, logoUrl }}
      onClose={onClose}
    />,
  );
  return { onClose, dialog: screen.getByRole('dialog', { name: 'Vista previa para imprimir' }) };
}

const label = () => document.querySelector<HTMLElement>('.delivery-print-document')!;

beforeEach(() => {
  vi.mocked(printInventoryTicket).mockReset().mockResolvedValue(undefined);
});

describe('the package label', () => {
  it.each([
    {
      name: 'with city and phone',
      order: preparedOrder,
      packageNumber: 1,
      texts: ['Paquete 1 de 2', 'Pedido PED-3', 'Entregar a', 'Andrés Mejía', 'Calle 10 # 5-20, Medellín', 'Tel. 3001234567'],
      items: [
        ['Café molido 500 g', '× 2'],
        ['Gaseosa 400 ml', '× 2'],
      ],
    },
    {
      name: 'without city or phone, holding only its own package',
      order: { ...preparedOrder, city: undefined, customerPhone: '' },
      packageNumber: 2,
      texts: ['Paquete 2 de 2', 'Calle 10 # 5-20', 'Tel. No registrado'],
      items: [['Café molido 500 g', '× 1']],
    },
  ])('reads $name', ({ order, packageNumber, texts, items }) => {
    open(order, packageNumber);
    const document = label();
    for (const text of ['Tienda Demo', 'Identifica este paquete', 'Contenido', ...texts]) {
      expect(within(document).getByText(text)).toBeTruthy();
    }
    expect(within(document).getByRole('heading', { name: `Paquete ${packageNumber} de 2` })).toBeTruthy();
    expect(within(document).getAllByRole('listitem').map((item) => [...item.children].map((part) => part.textContent))).toEqual(items);
  });

  it('prints as a label on the printer\'s own page, with the logo when the brand has one', () => {
    open(preparedOrder, 1, 'https://example.test/logo.png');
    const document = label();
    expect(document.dataset.format).toBe('label');
    expect(document.getAttribute('aria-label')).toBe('Etiqueta 1/2');
    expect(document.querySelector('style')).toBeNull();
    expect(document.querySelector('img')?.getAttribute('alt')).toBe('');
    expect(screen.getByRole('region', { name: 'Opciones de impresión' }).textContent).toContain('Etiqueta listo para imprimir');
  });

  it('shows no logo without one', () => {
    open(preparedOrder, 1);
    expect(label().querySelector('img')).toBeNull();
  });
});

describe('the print dialog', () => {
  it('prints only its document through the print of the shell or browser, and closes from its toolbar', async () => {
    const { onClose } = open(preparedOrder, 1);
    const toolbar = screen.getByRole('region', { name: 'Opciones de impresión' });
    const printButton = within(toolbar).getByRole('button', { name: 'Imprimir etiqueta' });
    fireEvent.click(printButton);
    expect(printInventoryTicket).toHaveBeenCalledWith(printButton);
    await vi.waitFor(() => expect(within(toolbar).getByRole('button', { name: 'Imprimir etiqueta' })).toHaveProperty('disabled', false));

    fireEvent.click(within(toolbar).getByRole('button', { name: 'Cerrar' }));
    expect(onClose).toHaveBeenCalled();
  });

  it('shows why printing could not start', async () => {
    vi.mocked(printInventoryTicket).mockRejectedValue(new Error('No encontramos la ventana principal para imprimir.'));
    const { dialog } = open(preparedOrder, 1);
    fireEvent.click(within(dialog).getByRole('button', { name: 'Imprimir etiqueta' }));
    expect((await within(dialog).findByRole('alert')).textContent).toBe('No encontramos la ventana principal para imprimir.');
  });
});
