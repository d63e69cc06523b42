import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { TenantBranding } from '../../core/theme/tenantBranding';
import type { PurchasingView } from '../../core/workspace/workspaceTasks';
import { loadPurchasingBootstrap } from '../api/purchasingApi';
import { todayInBogota } from '../logic/purchaseText';
import { listSupplierPayables, listSupplierPayments } from '../payables/payablesApi';
import { getSupplierPerformance } from '../performance/supplierPerformanceApi';
import { listSupplierReturns } from '../returns/supplierReturnsApi';
import { listPurchases } from '../summary/purchasesApi';
import { currentMonthPeriod } from '../summary/purchasesInPeriod';
import type { PurchasingBootstrap } from '../records/purchasingBootstrap';
import { PurchasingPage } from './PurchasingPage';

vi.mock('../api/purchasingApi', () => ({ loadPurchasingBootstrap: vi.fn() }));
vi.mock('../summary/purchasesApi', async (importOriginal) => ({ ...(await importOriginal<object>()), listPurchases: vi.fn() }));
vi.mock('../payables/payablesApi', async (importOriginal) => ({ ...(await importOriginal<object>()), listSupplierPayables: vi.fn(), listSupplierPayments: vi.fn() }));
vi.mock('../returns/supplierReturnsApi', async (importOriginal) => ({ ...(await importOriginal<object>()), listSupplierReturns: vi.fn() }));
vi.mock('../performance/supplierPerformanceApi', async (importOriginal) => ({ ...(await importOriginal<object>()), getSupplierPerformance: vi.fn() }));
// The form has its own tests; here it only shows which bootstrap it was given.
vi.mock('../entry/PurchaseEntry', () => ({
  PurchaseEntry: ({ bootstrap }: { bootstrap: PurchasingBootstrap }) => <p>Proveedores: {bootstrap.suppliers.map((supplier) => supplier.name).join(', ')}</p>,
}));

// Each view has its own tests; here each only says which it is and what it was given.
const { viewStub } = vi.hoisted(() => ({
  viewStub:
    (name: string) =>
    ({ bootstrap, isDirection }: { bootstrap: PurchasingBootstrap; isDirection: boolean }) => (
      <p>{`${name} de ${bootstrap.suppliers[0]?.name} · ${isDirection ? 'Dirección' : 'solo lectura'}`}</p>
    ),
}));
vi.mock('../summary/PurchasesSummary', () => ({ PurchasesSummary: viewStub('Resumen') }));
vi.mock('../payables/PayablesBoard', () => ({ PayablesBoard: viewStub('Tablero') }));
vi.mock('../paymentsReport/SupplierPaymentsReport', () => ({ SupplierPaymentsReport: viewStub('Pagos') }));
vi.mock('../returns/SupplierReturnsView', () => ({ SupplierReturnsView: viewStub('Devoluciones') }));
vi.mock('../performance/SupplierPerformanceView', () => ({ SupplierPerformanceView: viewStub('Desempeño') }));

const bootstrapWith = (name: string): PurchasingBootstrap => ({
  suppliers: [{ id: name, name, identificationNumber: '1' }],
  products: [],
  locations: [],
  paymentMethods: [],
  recentPurchases: [],
});

const page = (isActive: boolean, view: PurchasingView = 'purchase', isDirection = true) => (
  <PurchasingPage branding={{} as TenantBranding} isActive={isActive} isDirection={isDirection} tenantId="tenant" tenantName="Tienda La 14" view={view} />
);

beforeEach(() => {
  vi.mocked(loadPurchasingBootstrap).mockReset();
  vi.mocked(listPurchases).mockReset().mockResolvedValue({ purchases: [] });
  for (const read of [listSupplierPayables, listSupplierPayments, listSupplierReturns, getSupplierPerformance]) vi.mocked(read).mockReset().mockResolvedValue(undefined as never);
});

describe('the purchasing frame', () => {
  it('shows the loading card, then the heading of the view with the tenant name', async () => {
    vi.mocked(loadPurchasingBootstrap).mockResolvedValue(bootstrapWith('Tostadores'));
    render(page(true));
    expect(screen.getByRole('status').textContent).toContain('Cargando compras…');
    expect(await screen.findByRole('heading', { level: 1, name: 'Compras' })).toBeTruthy();
    expect(screen.getByText('PROVEEDORES Y COMPRAS')).toBeTruthy();
    expect(screen.getByText('Abastece tu negocio. Más productos, más oportunidades de vender.')).toBeTruthy();
    expect(screen.getByText('Tienda La 14')).toBeTruthy();
    expect(screen.getByText('Proveedores: Tostadores')).toBeTruthy();
  });

  it.each([
    { failure: new Error('Sin conexión con el servidor.'), shown: 'Sin conexión con el servidor.' },
    { failure: new Error(''), shown: 'No pudimos cargar compras.' },
  ])('opens on "$shown" when nothing could be loaded, and "Reintentar" loads again', async ({ failure, shown }) => {
    const user = userEvent.setup();
    vi.mocked(loadPurchasingBootstrap).mockRejectedValueOnce(failure).mockResolvedValueOnce(bootstrapWith('Lácteos'));
    render(page(true));
    expect(await screen.findByRole('heading', { name: 'No pudimos abrir compras' })).toBeTruthy();
    expect(screen.getByRole('alert').textContent).toBe(shown);
    await user.click(screen.getByRole('button', { name: 'Reintentar' }));
    expect(await screen.findByText('Proveedores: Lácteos')).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('reloads on an announced change and keeps the bootstrap shown when the reload fails', async () => {
    vi.mocked(loadPurchasingBootstrap)
      .mockResolvedValueOnce(bootstrapWith('Tostadores'))
      .mockResolvedValueOnce(bootstrapWith('Eléctricos'))
      .mockRejectedValueOnce(new Error('Sin conexión con el servidor.'));
    render(page(true));
    await screen.findByText('Proveedores: Tostadores');
    act(() => publishDataChange('tenant', ['purchases']));
    expect(await screen.findByText('Proveedores: Eléctricos')).toBeTruthy();
    act(() => publishDataChange('tenant', ['products']));
    expect((await screen.findByRole('alert')).textContent).toBe('Sin conexión con el servidor.');
    expect(screen.getByText('Proveedores: Eléctricos')).toBeTruthy();
    act(() => publishDataChange('other-tenant', ['purchases']));
    act(() => publishDataChange('tenant', ['sales']));
    expect(loadPurchasingBootstrap).toHaveBeenCalledTimes(3);
  });

  const month = () => currentMonthPeriod(todayInBogota());
  it.each([
    { view: 'summary' as const, shown: 'Resumen', read: () => listPurchases, asked: () => ['tenant', month()] },
    { view: 'payables' as const, shown: 'Tablero', read: () => listSupplierPayables, asked: () => ['tenant'] },
    { view: 'payments' as const, shown: 'Pagos', read: () => listSupplierPayments, asked: () => ['tenant', { ...month(), supplierId: '', paymentMethodId: '' }] },
    { view: 'returns' as const, shown: 'Devoluciones', read: () => listSupplierReturns, asked: () => ['tenant'] },
    { view: 'performance' as const, shown: 'Desempeño', read: () => getSupplierPerformance, asked: () => ['tenant'] },
  ])('sends the first read of "$view" together with the bootstrap, and only with the first one', async ({ view, shown, read, asked }) => {
    const reads = [listPurchases, listSupplierPayables, listSupplierPayments, listSupplierReturns, getSupplierPerformance];
    let answerBootstrap!: (bootstrap: PurchasingBootstrap) => void;
    vi.mocked(loadPurchasingBootstrap)
      .mockReturnValueOnce(new Promise((resolve) => (answerBootstrap = resolve)))
      .mockResolvedValueOnce(bootstrapWith('Eléctricos'));
    render(page(true, view));
    expect(loadPurchasingBootstrap).toHaveBeenCalledTimes(1);
    expect(read()).toHaveBeenCalledWith(...asked());
    act(() => answerBootstrap(bootstrapWith('Tostadores')));
    await screen.findByText(`${shown} de Tostadores · Dirección`);
    act(() => publishDataChange('tenant', ['purchases']));
    await screen.findByText(`${shown} de Eléctricos · Dirección`);
    for (const each of reads) expect(each).toHaveBeenCalledTimes(each === read() ? 1 : 0);
  });

  it('sends nothing ahead for the purchase form', async () => {
    vi.mocked(loadPurchasingBootstrap).mockResolvedValue(bootstrapWith('Tostadores'));
    render(page(true, 'purchase'));
    await screen.findByText('Proveedores: Tostadores');
    for (const each of [listPurchases, listSupplierPayables, listSupplierPayments, listSupplierReturns, getSupplierPerformance]) expect(each).not.toHaveBeenCalled();
  });

  it('neither loads nor listens while its tab is hidden', async () => {
    vi.mocked(loadPurchasingBootstrap).mockResolvedValue(bootstrapWith('Tostadores'));
    const view = render(page(false));
    act(() => publishDataChange('tenant', ['inventory']));
    expect(loadPurchasingBootstrap).not.toHaveBeenCalled();
    view.rerender(page(true));
    expect(await screen.findByText('Proveedores: Tostadores')).toBeTruthy();
    expect(loadPurchasingBootstrap).toHaveBeenCalledTimes(1);
    view.rerender(page(false));
    act(() => publishDataChange('tenant', ['inventory']));
    expect(loadPurchasingBootstrap).toHaveBeenCalledTimes(1);
  });

  it.each([
    { view: 'summary' as const, title: 'Resumen de compras', shown: 'Resumen' },
    { view: 'payables' as const, title: 'Cuentas por pagar', shown: 'Tablero' },
    { view: 'payments' as const, title: 'Pagos a proveedores', shown: 'Pagos' },
    { view: 'returns' as const, title: 'Devoluciones a proveedor', shown: 'Devoluciones' },
    { view: 'performance' as const, title: 'Desempeño de proveedores', shown: 'Desempeño' },
  ])('the view "$view" draws its own part under "$title" with the bootstrap and the role', async ({ view, title, shown }) => {
    vi.mocked(loadPurchasingBootstrap).mockResolvedValue(bootstrapWith('Tostadores'));
    render(page(true, view, false));
    expect(await screen.findByRole('heading', { level: 1, name: title })).toBeTruthy();
    expect(screen.getByText(`${shown} de Tostadores · solo lectura`)).toBeTruthy();
    expect(screen.queryByText(/^Proveedores:/)).toBeNull();
  });
});
