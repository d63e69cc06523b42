import { act, render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { afterAll, beforeAll, beforeEach, describe, expect, it, vi } from 'vitest';
import { loadInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { InventoryBootstrap } from '../../core/records/bootstrapRecords';
import { builtInBrandTheme } from '../../core/theme/builtInBrand';
import { listInventoryMovements } from '../movements/api/movementsApi';
import type { Product } from '../records/product';
import { InventoryPage } from './InventoryPage';

vi.mock('../../core/api/bootstrapCaches', () => ({ loadInventoryBootstrap: vi.fn(), invalidateInventoryBootstrap: vi.fn() }));
vi.mock('../movements/api/movementsApi', () => ({ listInventoryMovements: vi.fn(), listInventoryMovementsInRange: vi.fn() }));

const tenantId = 'tenant-demo';
const product: Product = {
  id: 'p1',
  name: 'Linterna LED',
  reference: 'LIN',
  barcode: '770',
  taxRate: 19,
  costPriceCop: 9000,
  salePriceCop: 15_000,
  stock: 0,
  locationStock: {},
  priceLists: [],
  lowStockThreshold: 2,
};
const bootstrap: InventoryBootstrap = { products: [product], groups: [], locations: [], priceLists: [{ id: 'general', name: 'General', isDefault: true }], costsVisible: true };

function page(isActive: boolean, canViewCosts = true) {
  return (
    <InventoryPage branding={builtInBrandTheme} canManageProducts canViewCosts={canViewCosts} isActive={isActive} tenantId={tenantId} tenantName="Tienda Demo" />
  );
}

// jsdom lays nothing out: give the table's scrolling box the height a browser would.
let clientHeight: PropertyDescriptor | undefined;
beforeAll(() => {
  clientHeight = Object.getOwnPropertyDescriptor(HTMLElement.prototype, 'clientHeight');
  Object.defineProperty(HTMLElement.prototype, 'clientHeight', { configurable: true, get: () => 600 });
});
afterAll(() => {
  if (clientHeight) Object.defineProperty(HTMLElement.prototype, 'clientHeight', clientHeight);
});

beforeEach(() => {
  vi.mocked(loadInventoryBootstrap).mockReset().mockResolvedValue(bootstrap);
  vi.mocked(listInventoryMovements).mockReset().mockResolvedValue({ movements: [] });
});

describe('InventoryPage loading', () => {
  it('loads the first time its tab is active, and not again on a later activation', async () => {
    const { rerender } = render(page(false));
    expect(loadInventoryBootstrap).not.toHaveBeenCalled();
    rerender(page(true));
    expect(await screen.findByRole('heading', { name: '1 referencia' })).toBeTruthy();
    expect(listInventoryMovements).toHaveBeenCalledWith(undefined, tenantId, 30);
    rerender(page(false));
    rerender(page(true));
    expect(loadInventoryBootstrap).toHaveBeenCalledTimes(1);
  });

  it('shows the failure with "Reintentar", which asks again without forcing', async () => {
    vi.mocked(loadInventoryBootstrap).mockRejectedValueOnce(new Error('Sin conexión con el servidor.'));
    const user = userEvent.setup();
    render(page(true));
    expect((await screen.findByRole('alert')).textContent).toContain('Sin conexión con el servidor.');
    await user.click(screen.getByRole('button', { name: 'Reintentar' }));
    await screen.findByRole('heading', { name: '1 referencia' });
    expect(vi.mocked(loadInventoryBootstrap).mock.calls.at(-1)).toEqual([tenantId, { force: false }]);
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('reloads forced on an announced change, except while an editor is open', async () => {
    const user = userEvent.setup();
    render(page(true));
    await screen.findByRole('heading', { name: '1 referencia' });
    act(() => publishDataChange(tenantId, ['price-lists']));
    await waitFor(() => expect(loadInventoryBootstrap).toHaveBeenCalledTimes(2));
    expect(vi.mocked(loadInventoryBootstrap).mock.calls[1]).toEqual([tenantId, { force: true }]);

    await user.click(screen.getByRole('button', { name: 'Editar nombre de Linterna LED' }));
    expect(screen.getByRole('dialog', { name: 'Cambiar nombre del producto' })).toBeTruthy();
    act(() => publishDataChange(tenantId, ['products']));
    expect(loadInventoryBootstrap).toHaveBeenCalledTimes(2);
    await user.click(screen.getByRole('button', { name: 'Cancelar' }));
    act(() => publishDataChange(tenantId, ['inventory']));
    await waitFor(() => expect(loadInventoryBootstrap).toHaveBeenCalledTimes(3));
  });

  it('hides costs when the bootstrap does not say exactly true, even for the owner', async () => {
    vi.mocked(loadInventoryBootstrap).mockResolvedValue({ ...bootstrap, costsVisible: 'yes' as unknown as boolean });
    render(page(true));
    await screen.findByRole('heading', { name: '1 referencia' });
    expect(screen.queryByRole('columnheader', { name: 'Costo' })).toBeNull();
    expect(screen.queryByRole('button', { name: /Precio < costo/ })).toBeNull();
    expect(screen.queryByText('Valor al costo')).toBeNull();
  });
});
