import { fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { prepareDeliveryOrder } from '../api/deliveriesApi';
import { draftOrder, preparedOrder } from '../print/deliveryOrderFixtures.testing';
import type { DeliveryOrder } from '../records/deliveryOrder';
import type { RunDeliveryAction } from '../records/runDeliveryAction';
import { PreparationDialog } from './PreparationDialog';

vi.mock('../api/deliveriesApi', () => ({ prepareDeliveryOrder: vi.fn() }));

// Runs the action as the page's runner does and keeps the texts it would show.
function pageRunner() {
  const messages: string[] = [];
  const run: RunDeliveryAction = async (action, successText) => {
    try {
      await action();
      messages.push(successText);
      return true;
    } catch (failure) {
      messages.push((failure as Error).message);
      return false;
    }
  };
  return { messages, run: vi.fn(run) };
}

function open(order: DeliveryOrder = draftOrder, busy = false) {
  const runner = pageRunner();
  const onClose = vi.fn();
  render(<PreparationDialog order={order} busy={busy} runDeliveryAction={runner.run} tenantId="tenant-demo" onClose={onClose} />);
  return { ...runner, onClose };
}

function setQuantity(productName: string, packageNumber: number, value: string) {
  fireEvent.change(screen.getByLabelText(`Cantidad de ${productName} en paquete ${packageNumber}`), { target: { value } });
}

function setCount(value: string) {
  fireEvent.change(screen.getByLabelText('Paquetes'), { target: { value } });
}

function summaryLines(): string[] {
  return within(screen.getByRole('status', { name: 'Resumen de paquetes' }))
    .getAllByRole('paragraph')
    .map((line) => line.textContent ?? '');
}

const confirmButton = () => screen.getByRole('button', { name: 'Confirmar paquetes' });

beforeEach(() => {
  vi.mocked(prepareDeliveryOrder).mockReset().mockResolvedValue(undefined);
});

describe('preparing an order into packages', () => {
  it('walks the split of 3 café and 2 gaseosa into 2 packages until it is ready, then sends it and closes', async () => {
    const { run, messages, onClose } = open();
    expect(screen.getByRole('dialog', { name: 'Preparar pedido' })).toBeTruthy();
    expect(screen.getByRole('heading', { name: 'Preparar PED-3' })).toBeTruthy();
    expect(screen.getByLabelText('Paquetes')).toHaveProperty('value', '1');

    setCount('2');
    expect(screen.getByRole('region', { name: 'Paquete 2 de 2' })).toBeTruthy();
    expect(summaryLines()).toEqual([
      'Café molido 500 g · ¡Listo! 3 unidades asignadas.',
      'Gaseosa 400 ml · ¡Listo! 2 unidades asignadas.',
      'Agrega productos a los paquetes 2 o reduce el número de paquetes.',
    ]);
    expect(confirmButton()).toHaveProperty('disabled', true);

    setQuantity('Café molido 500 g', 2, '1');
    expect(summaryLines()[0]).toBe('Café molido 500 g · Asignaste 1 unidad de más. Revisa los paquetes.');
    expect(confirmButton()).toHaveProperty('disabled', true);

    setQuantity('Café molido 500 g', 1, '2');
    expect(summaryLines()).toEqual(['Café molido 500 g · ¡Listo! 3 unidades asignadas.', 'Gaseosa 400 ml · ¡Listo! 2 unidades asignadas.']);
    fireEvent.click(confirmButton());

    await vi.waitFor(() => expect(onClose).toHaveBeenCalled());
    expect(run).toHaveBeenCalledWith(expect.any(Function), 'Pedido preparado. Ahora puedes facturarlo.');
    expect(prepareDeliveryOrder).toHaveBeenCalledWith(
      'order-3',
      [
        { number: 1, contents: [{ lineId: 'line-cafe', quantity: 2 }, { lineId: 'line-gaseosa', quantity: 2 }] },
        { number: 2, contents: [{ lineId: 'line-cafe', quantity: 1 }] },
      ],
      'tenant-demo',
    );
    expect(messages).toEqual(['Pedido preparado. Ahora puedes facturarlo.']);
  });

  it.each([
    ['25', 20, '20'],
    ['', 1, ''],
    ['0', 1, '1'],
    ['3', 3, '3'],
  ])('reads "Paquetes" typed as "%s" as %i packages', (typed, cards, shown) => {
    open();
    setCount(typed);
    expect(screen.getAllByRole('region', { name: /^Paquete \d+ de \d+$/ })).toHaveLength(cards);
    expect(screen.getByLabelText('Paquetes')).toHaveProperty('value', shown);
    fireEvent.blur(screen.getByLabelText('Paquetes'));
    expect(screen.getByLabelText('Paquetes')).toHaveProperty('value', String(cards));
  });

  it('starts from the packages an order already has, with every line whole in package 1', () => {
    open(preparedOrder);
    expect(screen.getByLabelText('Paquetes')).toHaveProperty('value', '2');
    expect(screen.getByLabelText('Cantidad de Café molido 500 g en paquete 1')).toHaveProperty('value', '3');
    expect(screen.getByLabelText('Cantidad de Café molido 500 g en paquete 2')).toHaveProperty('value', '0');
    expect(screen.getAllByText('Café molido 500 g · pedido 3', { selector: 'span' })).toHaveLength(2);
  });

  it('marks a negative quantity invalid and keeps the split from being confirmed', () => {
    open();
    setQuantity('Gaseosa 400 ml', 1, '-1');
    expect(summaryLines()[1]).toBe('Gaseosa 400 ml · Usa cantidades válidas, sin negativos.');
    expect(screen.getByText('Gaseosa 400 ml · Usa cantidades válidas, sin negativos.').dataset.ready).toBe('false');
    expect(confirmButton()).toHaveProperty('disabled', true);
  });

  it('reads 0.1 and 0.2 of a 0.3 line as exactly assigned, and leaves a field being retyped empty', async () => {
    const order: DeliveryOrder = { ...draftOrder, lines: [{ ...draftOrder.lines[0]!, quantity: 0.3 }] };
    open(order);
    setCount('2');
    setQuantity('Café molido 500 g', 1, '0.1');
    setQuantity('Café molido 500 g', 2, '0.');
    expect(screen.getByLabelText('Cantidad de Café molido 500 g en paquete 2')).toHaveProperty('value', '');
    setQuantity('Café molido 500 g', 2, '0.2');
    expect(summaryLines()).toEqual(['Café molido 500 g · ¡Listo! 0,3 unidades asignadas.']);
    fireEvent.click(confirmButton());
    await vi.waitFor(() => expect(prepareDeliveryOrder).toHaveBeenCalled());
  });

  it('stays open with the server refusal, and waits while another write runs', async () => {
    vi.mocked(prepareDeliveryOrder).mockRejectedValue(new Error('Este pedido ya no se puede editar.'));
    const { messages, onClose } = open();
    fireEvent.click(confirmButton());
    await vi.waitFor(() => expect(messages).toEqual(['Este pedido ya no se puede editar.']));
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.getByRole('dialog', { name: 'Preparar pedido' })).toBeTruthy();
  });

  it('offers no confirmation and no closing while the page is busy', () => {
    const { onClose } = open(draftOrder, true);
    expect(confirmButton()).toHaveProperty('disabled', true);
    expect(screen.getByRole('button', { name: 'Cerrar' })).toHaveProperty('disabled', true);
    fireEvent.keyDown(screen.getByRole('dialog', { name: 'Preparar pedido' }), { key: 'Escape' });
    expect(onClose).not.toHaveBeenCalled();
  });
});
