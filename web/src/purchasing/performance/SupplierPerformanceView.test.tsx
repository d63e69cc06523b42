import { cleanup, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { getSupplierPerformance } from './supplierPerformanceApi';
import type { SupplierPerformance } from './supplierPerformanceRecords';
import { SupplierPerformanceView } from './SupplierPerformanceView';

vi.mock('./supplierPerformanceApi', async (importOriginal) => ({ ...(await importOriginal<object>()), getSupplierPerformance: vi.fn() }));
const load = vi.mocked(getSupplierPerformance);

const bootstrap = { suppliers: [], products: [], locations: [], paymentMethods: [], recentPurchases: [] } as PurchasingBootstrap;

const electricos: SupplierPerformance = {
  supplierId: 'electricos',
  supplierName: 'Eléctricos Andes',
  purchaseCount: 1,
  averagePurchaseCop: 120_000,
  totalPurchasedCop: 120_000,
  walletSharePercent: 12.5,
  returnRatePercent: 0,
};
const tostadores: SupplierPerformance = {
  supplierId: 'tostadores',
  supplierName: 'Tostadores del Valle S.A.S.',
  purchaseCount: 3,
  averagePurchaseCop: 280_000,
  totalPurchasedCop: 840_000,
  walletSharePercent: 87.5,
  averagePaymentDays: 0,
  returnRatePercent: 2.125,
  costTrendPercent: -3.2,
};

beforeEach(() => vi.clearAllMocks());
afterEach(cleanup);

const text = (element: Element) => (element.textContent ?? '').replace(/\u00a0/g, ' ');

describe('SupplierPerformanceView', () => {
  it('ranks the suppliers by total with their card texts', async () => {
    load.mockResolvedValue([electricos, tostadores]);
    render(<SupplierPerformanceView bootstrap={bootstrap} tenantId="tenant-1" />);
    expect(screen.getByRole('heading', { name: 'Tus aliados para abastecerte mejor' })).toBeTruthy();
    const cards = await screen.findAllByRole('listitem');
    expect(cards.map(text)).toEqual([
      '#1Tostadores del Valle S.A.S.3 compras · compra promedio $ 280.000$ 840.000Participación87.5%Días para pagar0Devoluciones2.1%Tendencia de costo-3.2%',
      '#2Eléctricos Andes1 compra · compra promedio $ 120.000$ 120.000Participación12.5%Días para pagarSin datosDevoluciones0.0%Tendencia de costoNo hay suficiente información',
    ]);
    expect(load).toHaveBeenCalledWith('tenant-1', expect.anything());
  });

  it('without suppliers says where the history will come from', async () => {
    load.mockResolvedValue([]);
    render(<SupplierPerformanceView bootstrap={bootstrap} tenantId="tenant-1" />);
    expect(await screen.findByText(/^Tu próxima compra empieza a construir este historial\./)).toBeTruthy();
  });

  it('a failed reload after new reference data shows the failure and keeps the ranking', async () => {
    load.mockResolvedValueOnce([tostadores]).mockRejectedValueOnce(new Error(''));
    const view = render(<SupplierPerformanceView bootstrap={bootstrap} tenantId="tenant-1" />);
    await screen.findByText('Tostadores del Valle S.A.S.');
    view.rerender(<SupplierPerformanceView bootstrap={{ ...bootstrap }} tenantId="tenant-1" />);
    expect((await screen.findByRole('alert')).textContent).toBe('No pudimos calcular el desempeño.');
    expect(within(screen.getByRole('list')).getByText('Tostadores del Valle S.A.S.')).toBeTruthy();
    expect(load).toHaveBeenCalledTimes(2);
  });
});
