import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { apiWrite } from '../../core/api/apiRequest';
import { loadCashStatus } from '../../core/offline/cachedReads';
import type { CashStatus } from '../../core/records/cashRecords';
import { CashRegisterRulesCard } from './CashRegisterRulesCard';

// The cash card with the status read and the server's writes faked: which branch's answer it
// shows, and what it sends.
vi.mock('../../core/offline/cachedReads', () => ({ loadCashStatus: vi.fn() }));
vi.mock('../../core/api/apiRequest', () => ({ apiWrite: vi.fn() }));

const tenantId = 'tenant-demo';
const branches = [
  { id: 'branch-centro', name: 'Sede Centro', isDefault: true },
  { id: 'branch-sur', name: 'Sede Sur' },
];

function status(initialBalanceCop: number, configured: boolean, allowSalesWithoutOpenCash = false): CashStatus {
  return {
    state: 'unopened',
    expectedOpeningCop: initialBalanceCop,
    initialBalanceCop,
    initialBalanceConfigured: configured,
    initialBalanceRequired: !configured,
    canSetInitialBalance: true,
    canStartNextShift: false,
    settings: { requireCashierHandoff: false, allowCashierOpenClose: true, allowCashDifference: false, allowSalesWithoutOpenCash },
    sales: {} as CashStatus['sales'],
    documents: [],
    dailySummary: { branchName: '' },
  };
}

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

const card = (mayManage: boolean, isActive: boolean) => (
  <CashRegisterRulesCard tenantId={tenantId} branches={branches} isActive={isActive} mayManage={mayManage} />
);
const renderCard = (mayManage = true) => render(card(mayManage, true));
const saveRules = () => screen.getByRole<HTMLButtonElement>('button', { name: 'Guardar reglas de caja' });
const balance = () => screen.getByRole<HTMLInputElement>('spinbutton', { name: 'Saldo inicial configurado' });
const checkbox = (name: string) => screen.getByRole<HTMLInputElement>('checkbox', { name });

beforeEach(() => {
  vi.mocked(loadCashStatus).mockReset();
  vi.mocked(apiWrite).mockReset();
});

describe('the cash-register rules card', () => {
  it('shows the branch chosen last even when an earlier branch answers later', async () => {
    const centro = deferred<CashStatus>();
    vi.mocked(loadCashStatus).mockImplementation((branchId) =>
      branchId === 'branch-centro' ? centro.promise : Promise.resolve(status(0, false)),
    );
    renderCard();
    expect(loadCashStatus).toHaveBeenCalledWith('branch-centro', tenantId);
    expect(saveRules().disabled).toBe(true);

    await userEvent.selectOptions(screen.getByLabelText('Sucursal'), 'branch-sur');
    expect(await screen.findByRole('heading', { name: 'Define el saldo inicial' })).toBeTruthy();
    await act(async () => centro.resolve(status(200_000, true)));

    expect(screen.getByRole('heading', { name: 'Define el saldo inicial' })).toBeTruthy();
    expect(balance().value).toBe('0');
  });

  it('keeps sales always available on read and on save, whatever the server stored', async () => {
    vi.mocked(loadCashStatus).mockResolvedValue(status(200_000, true, false));
    vi.mocked(apiWrite).mockResolvedValue({ settings: { ...status(0, true).settings, allowSalesWithoutOpenCash: false } });
    renderCard();
    const alwaysOpen = checkbox('Facturación siempre disponible');
    await vi.waitFor(() => expect(saveRules().disabled).toBe(false));
    expect(alwaysOpen.checked).toBe(true);
    expect(alwaysOpen.disabled).toBe(true);

    await userEvent.click(checkbox('Cerrar al cambiar de cajero'));
    await userEvent.click(saveRules());
    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/settings/cash-register', tenantId, {
      requireCashierHandoff: true,
      allowCashierOpenClose: true,
      allowCashDifference: false,
      allowSalesWithoutOpenCash: true,
    });
    expect((await screen.findByRole('status')).textContent).toBe('Reglas de caja guardadas. Cada turno quedará bien separado.');
    expect(alwaysOpen.checked).toBe(true);
  });

  it('authorises the typed balance for the chosen branch, never below zero', async () => {
    vi.mocked(loadCashStatus).mockResolvedValue(status(0, false));
    vi.mocked(apiWrite).mockResolvedValue(status(150_000, true));
    renderCard();
    await vi.waitFor(() => expect(balance().disabled).toBe(false));

    fireEvent.change(balance(), { target: { value: '-5000' } });
    expect(balance().value).toBe('0');
    await userEvent.clear(balance());
    await userEvent.type(balance(), '150000');
    await userEvent.click(screen.getByRole('button', { name: 'Autorizar saldo inicial' }));

    expect(apiWrite).toHaveBeenCalledWith('PUT', '/v1/cash-register/initial-balance', tenantId, {
      amountCop: 150_000,
      branchId: 'branch-centro',
    });
    expect(await screen.findByRole('heading', { name: 'Saldo inicial protegido' })).toBeTruthy();
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Guardar nuevo saldo' }).disabled).toBe(false);
    expect(screen.getByRole('status').textContent).toBe('Saldo inicial guardado por Dirección. El cambio quedó auditado.');
  });

  it('reads the status again each time its tab becomes active, and not while hidden', async () => {
    vi.mocked(loadCashStatus).mockResolvedValue(status(200_000, true));
    const { rerender } = renderCard();
    rerender(card(true, false));
    await userEvent.selectOptions(screen.getByLabelText('Sucursal'), 'branch-sur');
    expect(vi.mocked(loadCashStatus).mock.calls.map(([branchId]) => branchId)).toEqual(['branch-centro']);
    rerender(card(true, true));
    expect(vi.mocked(loadCashStatus).mock.calls.map(([branchId]) => branchId)).toEqual(['branch-centro', 'branch-sur']);
  });

  it('shows the failed read and keeps the save closed until a status arrives', async () => {
    vi.mocked(loadCashStatus).mockRejectedValue(new Error(''));
    renderCard();
    expect((await screen.findByRole('status')).textContent).toBe('No pudimos cargar las reglas de caja.');
    expect(saveRules().disabled).toBe(true);
    expect(balance().disabled).toBe(true);
  });

  it('lets only an owner who manages change rules or balance, but any viewer change branch', async () => {
    vi.mocked(loadCashStatus).mockResolvedValue(status(200_000, true));
    renderCard(false);
    expect(await screen.findByText('Solo Dirección puede cambiar el saldo inicial protegido.')).toBeTruthy();
    expect(checkbox('El cajero puede abrir y cerrar').disabled).toBe(true);
    expect(balance().disabled).toBe(true);
    expect(saveRules().disabled).toBe(true);
    await userEvent.selectOptions(screen.getByLabelText('Sucursal'), 'branch-sur');
    expect(loadCashStatus).toHaveBeenLastCalledWith('branch-sur', tenantId);
  });
});
