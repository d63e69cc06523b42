import { render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { createRef } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { InventoryBootstrap } from '../../../core/records/bootstrapRecords';
import { product } from '../../movements/logic/movementFixtures.testing';
import { createTransfer } from '../api/transfersApi';
import { TransferNewView } from './TransferNewView';

vi.mock('../api/transfersApi', () => ({ createTransfer: vi.fn(), listTransfers: vi.fn() }));

const cafe = product({ id: 'cafe', name: 'Café molido', reference: 'CAF-1', barcode: '7701', locationStock: { main: 3 } });
const bootstrap: InventoryBootstrap = {
  products: [cafe],
  groups: [],
  locations: [
    { id: 'aux', name: 'Bodega auxiliar' },
    { id: 'main', name: 'Bodega principal', isDefault: true },
  ],
  priceLists: [],
  costsVisible: true,
};

function renderView() {
  const errors: (string | null)[] = [];
  let error: string | null = null;
  const view = (
    <TransferNewView
      bootstrap={bootstrap}
      tenantId="tenant"
      acceptsKeys
      searchRef={createRef()}
      error={null}
      onError={(message) => {
        error = message;
        errors.push(message);
      }}
      onSaved={vi.fn()}
      onSavingChange={vi.fn()}
    />
  );
  render(view);
  return { lastError: () => error, errors };
}

beforeEach(() => vi.mocked(createTransfer).mockReset());

describe('the new transfer form', () => {
  it('starts at the default origin and offers every other location as destination', () => {
    renderView();
    expect((screen.getByLabelText('Bodega de origen') as HTMLSelectElement).value).toBe('main');
    const destinations = [...(screen.getByLabelText('Bodega de destino') as HTMLSelectElement).options].map((option) => option.text);
    expect(destinations).toEqual(['Seleccionar', 'Bodega auxiliar']);
  });

  it('F2 without a destination asks for the locations, then reviews, then confirms once with one request id', async () => {
    const user = userEvent.setup();
    const { lastError } = renderView();
    await user.type(screen.getByRole('combobox', { name: 'Buscar producto' }), 'CAF-1{Enter}');
    expect(document.activeElement).toBe(screen.getByRole('spinbutton', { name: 'Cantidad' }));
    await user.keyboard('{Enter}');
    expect((screen.getByRole('spinbutton', { name: 'Cantidad de Café molido' }) as HTMLInputElement).value).toBe('1');

    await user.keyboard('{F2}');
    expect(lastError()).toBe('Elige las bodegas y agrega productos antes de validar.');
    await user.selectOptions(screen.getByLabelText('Bodega de destino'), 'aux');
    await user.keyboard('{F2}');
    expect(screen.getByText('Confirma el traslado completo. No genera ventas, compras ni movimientos de dinero.')).toBeTruthy();
    expect(screen.queryByRole('spinbutton', { name: 'Cantidad de Café molido' })).toBeNull();

    vi.mocked(createTransfer)
      .mockRejectedValueOnce(new Error('sin red'))
      .mockResolvedValueOnce({ id: 't7', number: 7, created_at: '2026-03-05T15:00:00Z', origin_name: 'Bodega principal', destination_name: 'Bodega auxiliar', lines: [] });
    await user.keyboard('{F2}');
    expect(lastError()).toBe('sin red');
    await user.click(screen.getByRole('button', { name: 'Confirmar traslado [F2]' }));
    const [first, second] = vi.mocked(createTransfer).mock.calls.map(([request]) => request);
    expect(second!.requestId).toBe(first!.requestId);
    expect(await screen.findByRole('status')).toHaveProperty('textContent', 'Traslado TRS-000007 guardado. El inventario total no cambió.');
    expect(first).toMatchObject({ originId: 'main', destinationId: 'aux', lines: [{ productId: 'cafe', quantity: 1 }], note: '' });
  });

  it('a refused line edit shows its message and keeps the quantity', async () => {
    const user = userEvent.setup();
    const { lastError } = renderView();
    await user.type(screen.getByRole('combobox', { name: 'Buscar producto' }), 'café{Enter}');
    await user.keyboard('{Enter}');
    const line = screen.getByRole('spinbutton', { name: 'Cantidad de Café molido' }) as HTMLInputElement;
    await user.clear(line);
    await user.tab();
    expect(lastError()).toBe('Cantidad inválida o superior a las existencias.');
    expect(line.value).toBe('1');
  });
});
