import { fireEvent, render, screen, within } from '@testing-library/react';
import { useEffect } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { builtInBrandTheme } from '../../../core/theme/builtInBrand';
import type { InvoicePageProps } from '../../InvoicePage';
import type { Sale } from '../../records/sale';
import { preparedOrderNumbered } from '../print/deliveryOrderFixtures.testing';
import { BatchInvoicingView } from './BatchInvoicingView';

// The embedded sale screen, reduced to its order inputs and three signals.
const mountedFor: string[] = [];
vi.mock('../../InvoicePage', () => ({
  InvoicePage: (props: InvoicePageProps) => {
    const order = props.orderToInvoice as { id: string; number: string };
    useEffect(() => {
      mountedFor.push(order.number);
    }, [order.number]);
    return (
      <section aria-label="Venta del pedido">
        <p>
          {order.number} {props.allowOrderCustomerChange ? 'cliente editable' : 'cliente fijo'}
        </p>
        <button type="button" onClick={() => props.onOrderInvoiceBusy?.(true)}>
          guardando
        </button>
        <button type="button" onClick={() => props.onOrderInvoiceBusy?.(false)}>
          guardado
        </button>
        <button type="button" onClick={() => props.onOrderInvoiceError?.('Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.')}>
          falla
        </button>
        <button type="button" onClick={() => props.onOrderInvoiced?.({ number: `REM-${order.number}`, customerName: 'Andrés Mejía' } as Sale)}>
          facturar
        </button>
      </section>
    );
  },
}));

const orders = ['PED-1', 'PED-2', 'PED-3'].map(preparedOrderNumbered);

function open() {
  const onClose = vi.fn();
  render(<BatchInvoicingView orders={orders} branding={builtInBrandTheme} tenantId="tenant-demo" isActive onClose={onClose} />);
  return { onClose };
}

const click = (name: string) => fireEvent.click(screen.getByRole('button', { name }));
const progress = () => screen.getAllByRole('status').find((status) => status.textContent?.includes(' facturados'))!.textContent;
const orderButtons = () => within(screen.getByRole('navigation', { name: 'Pedidos del lote' })).getAllByRole('button');
const currentOrder = () => orderButtons().find((button) => button.getAttribute('aria-current') === 'step')?.textContent;

beforeEach(() => {
  mountedFor.length = 0;
});

describe('invoicing a batch of orders one after another', () => {
  it('goes through a batch of three with one left pending and comes back to it', () => {
    const { onClose } = open();
    expect(screen.getByRole('heading', { name: 'Una factura por pedido' })).toBeTruthy();
    expect(progress()).toBe('0 de 3 facturados · 0 requieren atención');
    expect(orderButtons().map((button) => button.textContent)).toEqual(['PED-1 · Por facturar', 'PED-2 · Por facturar', 'PED-3 · Por facturar']);
    expect(screen.getByText('PED-1 cliente editable')).toBeTruthy();

    click('facturar');
    expect(screen.getByText('PED-1 facturado: REM-PED-1')).toBeTruthy();
    expect(screen.getByText('Cliente: Andrés Mejía. Este pedido no se volverá a facturar.')).toBeTruthy();
    expect(orderButtons()[0]).toHaveProperty('disabled', true);
    click('Continuar con PED-2');
    expect(currentOrder()).toBe('PED-2 · Por facturar');

    click('Dejar este pedido pendiente');
    expect(currentOrder()).toBe('PED-3 · Por facturar');
    expect(orderButtons()[1]!.textContent).toBe('PED-2 · Requiere atención');
    expect(progress()).toBe('1 de 3 facturados · 1 requiere atención');

    click('facturar');
    click('Continuar con PED-2');
    expect(screen.getByRole('alert').textContent).toBe('Pendiente de revisar cliente y pago.');
    click('facturar');
    expect(progress()).toBe('3 de 3 facturados · 0 requieren atención');
    click('Terminar y volver a pedidos');
    expect(onClose).toHaveBeenCalled();
    // A fresh sale screen for every order made current.
    expect(mountedFor).toEqual(['PED-1', 'PED-2', 'PED-3', 'PED-2']);
  });

  it('holds the current order while its sale saves, and turns a failed save into its attention entry', () => {
    const { onClose } = open();
    click('guardando');
    for (const name of ['Volver a pedidos', 'Dejar este pedido pendiente']) {
      expect(screen.getByRole('button', { name })).toHaveProperty('disabled', true);
    }
    expect(orderButtons().every((button) => button.hasAttribute('disabled'))).toBe(true);
    click('falla');
    click('guardado');

    expect(screen.getByRole('alert').textContent).toBe('Conéctate para facturar este pedido. Así evitamos emitir dos facturas por un reintento.');
    expect(currentOrder()).toBe('PED-1 · Requiere atención');
    click('Dejar este pedido pendiente');
    click('PED-1 · Requiere atención');
    // Leaving it pending keeps the message the sale screen gave.
    expect(screen.getByRole('alert').textContent).toContain('Conéctate para facturar este pedido.');
    click('Volver a pedidos');
    expect(onClose).toHaveBeenCalled();
  });
});
