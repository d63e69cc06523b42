import { act, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { loadCommercialBootstrap } from '../../core/api/bootstrapCaches';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import { loadRegisterCashStatus } from '../../core/offline/registerCashStatus';
import { openCashRegister } from '../../core/offline/offlineWrites';
import type { CommercialBootstrap } from '../../core/records/bootstrapRecords';
import type { CashStatus } from '../../core/records/cashRecords';
import { PageActivityProvider } from '../../core/ui';
import { subscribeAssistantContext, type AssistantPageContext } from '../../assistant';
import { openStatus, unopenedStatus } from './cashStatusFixtures.testing';
import { CashClosePage } from './CashClosePage';
import type { CashHistoryViewProps } from './history';

// The register page with its reads and writes faked: which answers it shows, which it drops,
// and what it tells the assistant.
vi.mock('../../core/api/bootstrapCaches', () => ({ loadCommercialBootstrap: vi.fn() }));
vi.mock('../../core/offline/registerCashStatus', () => ({ loadRegisterCashStatus: vi.fn() }));
vi.mock('../../core/offline/offlineWrites', () => ({ openCashRegister: vi.fn(), closeCashRegister: vi.fn() }));
vi.mock('./journal', () => ({
  ShiftJournalFeed: () => ({ entries: [], error: '', totals: { other_income: 0, cash_expense: 0 }, refresh: () => undefined }),
  ShiftJournalPanel: ({ sessionId }: { sessionId: string }) => <p>Diario de {sessionId}</p>,
}));
vi.mock('../advances', () => ({
  ShiftAdvancesCard: ({ sessionId }: { sessionId?: string }) => <p>Anticipos de {sessionId}</p>,
}));
vi.mock('./history', () => ({
  CashHistoryView: ({ branchId, branchName, view, onViewChange }: CashHistoryViewProps) => (
    <button type="button" onClick={() => onViewChange('daily')}>
      Cierres de {branchName} ({branchId}) en {view}
    </button>
  ),
}));

const tenantId = 'tenant-demo';
const bootstrap = {
  branches: [
    { id: 'branch-centro', name: 'Sede Centro', isDefault: true },
    { id: 'branch-sur', name: 'Sede Sur' },
  ],
} as CommercialBootstrap;

function deferred<T>() {
  let resolve!: (value: T) => void;
  const promise = new Promise<T>((done) => (resolve = done));
  return { promise, resolve };
}

function renderPage(isActive = true, onOpenInvoice = vi.fn()) {
  const page = (active: boolean) => (
    <PageActivityProvider isActive={active}>
      <CashClosePage isActive={active} tenantId={tenantId} onOpenInvoice={onOpenInvoice} />
    </PageActivityProvider>
  );
  const view = render(page(isActive));
  return { ...view, setActive: (active: boolean) => view.rerender(page(active)), onOpenInvoice };
}

const badge = () => document.querySelector('[class*="cash-register-state-"]');

beforeEach(() => {
  vi.mocked(loadCommercialBootstrap).mockResolvedValue(bootstrap);
  vi.mocked(loadRegisterCashStatus).mockReset();
  vi.mocked(openCashRegister).mockReset();
});

describe('the register page before its status', () => {
  it.each([
    { case: 'the branches fail without a text', failing: 'branches', text: '', shown: 'No pudimos cargar las sucursales.' },
    { case: 'the status fails with a text', failing: 'status', text: 'Sede no encontrada.', shown: 'Sede no encontrada.' },
    { case: 'the status fails without a text', failing: 'status', text: '', shown: 'No pudimos consultar la caja.' },
  ])('shows the failure instead of the loading card when $case', async ({ failing, text, shown }) => {
    const failure = () => Promise.reject(new Error(text));
    if (failing === 'branches') vi.mocked(loadCommercialBootstrap).mockImplementationOnce(failure);
    else vi.mocked(loadRegisterCashStatus).mockImplementationOnce(failure);
    renderPage();
    expect((await screen.findByRole('alert')).textContent).toBe(shown);
    expect(screen.queryByText('Cargando caja…')).toBeNull();
  });

  it('keeps the loading card for a tenant without branches, and reads no status', async () => {
    vi.mocked(loadCommercialBootstrap).mockResolvedValueOnce({ ...bootstrap, branches: [] });
    renderPage();
    await screen.findByText('Cargando caja…');
    await act(async () => publishDataChange(tenantId, ['cash']));
    expect(loadRegisterCashStatus).not.toHaveBeenCalled();
    screen.getByText('Cargando caja…');
  });
});

describe('the register page', () => {
  it('drops a status read of the branch it left', async () => {
    const lateCentro = deferred<CashStatus>();
    const sur = deferred<CashStatus>();
    vi.mocked(loadRegisterCashStatus)
      .mockResolvedValueOnce(openStatus('branch-centro', 'Sede Centro'))
      .mockReturnValueOnce(lateCentro.promise)
      .mockReturnValueOnce(sur.promise);
    renderPage();
    await screen.findByText('Caja abierta');
    // A sale elsewhere starts a reread of Centro; the operator moves to Sur before it answers.
    act(() => publishDataChange(tenantId, ['sales']));
    await userEvent.selectOptions(screen.getByRole('combobox', { name: 'Sucursal o caja' }), 'branch-sur');
    await act(async () => sur.resolve(unopenedStatus('Sede Sur', 0)));
    await act(async () => lateCentro.resolve(openStatus('branch-centro', 'Sede Centro', { documentCount: 1, cashSalesCop: 5_000 })));
    expect(badge()?.textContent).toBe('Caja sin abrir');
    screen.getByRole('heading', { name: 'Conteo de apertura' });
    expect(vi.mocked(loadRegisterCashStatus).mock.calls.map(([branchId]) => branchId)).toEqual(['branch-centro', 'branch-centro', 'branch-sur']);
  });

  it('does not move to the sale screen for an opening answered after the page left', async () => {
    vi.mocked(loadRegisterCashStatus).mockResolvedValue(unopenedStatus('Sede Centro'));
    const opening = deferred<CashStatus>();
    vi.mocked(openCashRegister).mockReturnValue(opening.promise);
    const { unmount, onOpenInvoice } = renderPage();
    await userEvent.type(await screen.findByRole('textbox', { name: 'Responsable de turno' }), 'Ana Gómez');
    await userEvent.click(screen.getByRole('button', { name: 'Abrir caja y empezar a vender' }));
    expect(screen.getByRole<HTMLButtonElement>('button', { name: 'Abriendo caja…' }).disabled).toBe(true);
    unmount();
    await act(async () => opening.resolve(openStatus('branch-centro', 'Sede Centro')));
    expect(onOpenInvoice).not.toHaveBeenCalled();
  });

  it('rereads the status on a data change without losing the count in progress', async () => {
    vi.mocked(loadRegisterCashStatus)
      .mockResolvedValueOnce(openStatus('branch-centro', 'Sede Centro'))
      .mockResolvedValueOnce(openStatus('branch-centro', 'Sede Centro', { documentCount: 1, cashSalesCop: 5_000 }));
    renderPage();
    const add = await screen.findByRole('button', { name: 'Agregar un billete de $50 mil' });
    await userEvent.click(add);
    await userEvent.click(add);
    await act(async () => publishDataChange(tenantId, ['sales']));
    await screen.findByText('Ana Gómez · Sede Centro · Turno 1 · 1 venta');
    expect(screen.getByRole<HTMLInputElement>('spinbutton', { name: 'Cantidad de billetes de $50 mil' }).value).toBe('2');
    expect(screen.getByRole('region', { name: 'Efectivo contado' }).textContent).toContain('$\u00a0100.000');
  });

  it('tells the assistant the draft while in front, and withdraws it when hidden or gone', async () => {
    vi.mocked(loadRegisterCashStatus).mockResolvedValue(openStatus('branch-centro', 'Sede Centro'));
    const heard: (AssistantPageContext | null)[] = [];
    const unsubscribe = subscribeAssistantContext((context) => heard.push(context));
    const { setActive, unmount } = renderPage();
    await userEvent.click(await screen.findByRole('button', { name: 'Agregar un billete de $50 mil' }));
    expect(heard.at(-1)).toEqual({
      page_id: 'cuadre-caja',
      page_label: 'Cuadre de caja',
      cash_draft: { branch_id: 'branch-centro', counted_cop: 50_000, expected_cop: 200_000, other_income_cop: 0, cash_expenses_cop: 0, safeguarded_cash_cop: 0 },
    });
    // Each change withdraws the draft before it publishes the new one.
    expect(heard.at(-2)).toBeNull();
    setActive(false);
    expect(heard.at(-1)).toBeNull();
    const whileHidden = heard.length;
    setActive(true);
    expect(heard.at(-1)?.cash_draft?.counted_cop).toBe(50_000);
    unmount();
    unsubscribe();
    expect(heard.at(-1)).toBeNull();
    expect(heard.length).toBe(whileHidden + 2);
  });

  it("shows the shift's advances before its journal in 'Caja actual' and the closures of the branch in the other views", async () => {
    vi.mocked(loadRegisterCashStatus).mockResolvedValue(openStatus('branch-centro', 'Sede Centro'));
    renderPage();
    const advances = await screen.findByText(/^Anticipos de /);
    const journal = screen.getByText(/^Diario de /);
    expect(advances.textContent).toBe(journal.textContent?.replace('Diario', 'Anticipos'));
    expect(advances.compareDocumentPosition(journal) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();

    const viewSelect = screen.getByRole<HTMLSelectElement>('combobox', { name: 'Vista de Cuadre de caja' });
    expect([...viewSelect.options].map((option) => option.text)).toEqual(['Caja actual', 'Resumen del día', 'Resumen del mes']);
    await userEvent.selectOptions(viewSelect, 'Resumen del mes');
    const history = screen.getByRole('button', { name: 'Cierres de Sede Centro (branch-centro) en month' });
    expect(screen.queryByText(/^Anticipos de /)).toBeNull();
    expect(screen.queryByRole('button', { name: 'Agregar un billete de $50 mil' })).toBeNull();
    expect(badge()?.textContent).toBe('Caja abierta');

    // The history asks for the daily view when a day of the month is opened.
    await userEvent.click(history);
    expect(viewSelect.value).toBe('daily');
    screen.getByRole('button', { name: 'Cierres de Sede Centro (branch-centro) en daily' });
    await userEvent.selectOptions(viewSelect, 'Caja actual');
    screen.getByRole('button', { name: 'Agregar un billete de $50 mil' });
  });
});
