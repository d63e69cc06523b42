import { act, fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { publishDataChange } from '../../../core/bus/dataChangeBus';
import type { ShiftAdvancesCardProps } from '../../advances';
import { CashHistoryView } from './CashHistoryView';
import { closure } from './closureFixtures.testing';
import { setFakeHostedHistory, type FakeHostedHistory } from './fakeHostedHistory.testing';
import type { CashHistoryViewKind } from './historyViewState';

// The history view against a fake hosted service: which closures and adjustments it shows where,
// how its controls move the period, and where the goal is kept.
vi.mock('../../../core/api/hostedClient', () => import('./fakeHostedHistory.testing'));
const advancesCards: ShiftAdvancesCardProps[] = [];
vi.mock('../../advances', () => ({
  ShiftAdvancesCard: (props: ShiftAdvancesCardProps) => {
    advancesCards.push(props);
    return null;
  },
}));

const tenant = 'tenant-demo';
const branch = 'branch-centro';

function session(id: string, businessDate: string, extra: Record<string, unknown> = {}) {
  return { tenant_id: tenant, branch_id: branch, status: 'closed', ...closure(id, businessDate, { closed_at: `${businessDate}T18:00:00.000Z` }), ...extra };
}

function historyRow(id: string, kind: string, totalCop: number, sessionId: string | null, status: string | null, businessDate: string) {
  return { id, kind, number: id.toUpperCase(), total_cop: totalCop, cash_session_id: sessionId, session_status: status, business_date: businessDate, created_at: `${businessDate}T15:00:00.000Z`, attribution: null };
}

function seed(): FakeHostedHistory {
  return setFakeHostedHistory({
    tables: {
      cash_register_sessions: [
        session('s-3a', '2026-12-03', { sales_total_cop: 50_000, cash_sales_cop: 50_000, document_count: 2, closing_difference_cop: -2_000, base_for_next_day_cop: 150_000 }),
        session('s-3b', '2026-12-03', {
          shift_number: 2,
          opened_at: '2026-12-03T18:30:00.000Z',
          closed_at: '2026-12-04T01:00:00.000Z',
          opening_expected_cop: 150_000,
          opening_counted_cop: 150_000,
          sales_total_cop: 80_000,
          cash_sales_cop: 60_000,
          non_cash_sales_cop: 20_000,
          document_count: 3,
          counted_cash_cop: 211_000,
          expected_cash_cop: 210_000,
          closing_difference_cop: 1_000,
          base_for_next_day_cop: 200_000,
          closing_counts: { '100000': 2, '1000': 5, 'coin-1000': 6 },
          justification: 'Moneda encontrada al recontar',
        }),
        session('s-10', '2026-12-10', { sales_total_cop: 30_000, cash_sales_cop: 30_000, document_count: 1, counted_cash_cop: 230_000, base_for_next_day_cop: 200_000 }),
      ],
      cash_register_adjustments: [{ tenant_id: tenant, id: 'adj-1', session_id: 's-3b', kind: 'other_income', concept: 'Propina', amount_cop: 0 }],
    },
    procedures: {
      cash_history_adjustments_v1: [
        historyRow('dev-31', 'return', 12_000, 's-3b', 'closed', '2026-12-03'),
        historyRow('dev-open', 'return', 7_000, 's-open', 'open', '2026-12-15'),
        historyRow('dev-none', 'return', 5_000, null, null, '2026-12-10'),
      ],
      cash_history_advance_tenders_v1: [],
    },
  })!;
}

function History({ initialView }: { initialView: CashHistoryViewKind }) {
  const [view, setView] = useState(initialView);
  return <CashHistoryView tenantId={tenant} branchId={branch} branchName="Sede Centro" view={view} onViewChange={setView} />;
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2026-12-16T15:00:00.000Z'));
  advancesCards.length = 0;
  window.localStorage.clear();
});
afterEach(() => vi.useRealTimers());

async function dailyOn(date: string) {
  const user = userEvent.setup();
  render(<History initialView="daily" />);
  await screen.findByText('No hubo cierre de caja este día');
  // A date input takes a whole value at once, as the browser's date picker gives it.
  fireEvent.change(screen.getByLabelText('Fecha del resumen'), { target: { value: date } });
  return user;
}

describe('the daily view', () => {
  it('shows the day tiles of a date with two closures and opens the later shift, then the one chosen', async () => {
    seed();
    const user = await dailyOn('2026-12-03');
    expect(screen.getByText('Venta neta del día').nextSibling?.textContent).toContain('$\u00a0118.000');
    expect(screen.getByText('Saldo recibido al iniciar el día').nextSibling?.textContent).toContain('$\u00a0200.000');
    expect(screen.getByText('Saldo entregado al próximo turno').nextSibling?.textContent).toContain('$\u00a0200.000');
    expect(screen.getByText('Diferencia acumulada').nextSibling?.textContent).toContain('Faltante $\u00a01.000');
    const shifts = within(screen.getByRole('group', { name: 'Selecciona un cierre' })).getAllByRole('button');
    expect(shifts.map((button) => button.getAttribute('aria-pressed'))).toEqual(['false', 'true']);
    expect(screen.getByRole('heading', { name: /^Turno 2 · / })).toBeTruthy();
    // The cash pages sign an amount taken away with U+2212 against the "$", as their differences.
    expect(screen.getByText('Devoluciones / notas crédito').nextSibling?.textContent).toBe('\u2212$\u00a012.000');
    expect(screen.getByText('Efectivo: Sobrante $ 1.000')).toBeTruthy();
    expect(screen.getByText('Desglose por revisar: $ -1.000. No altera el efectivo ni el cierre guardado.')).toBeTruthy();
    expect(screen.getByText('Moneda encontrada al recontar')).toBeTruthy();
    const counted = screen.getByRole('table');
    expect(within(counted).getAllByRole('row').map((row) => row.textContent)).toEqual([
      'DenominaciónCant.Subtotal',
      'Billete $\u00a0100.0002$\u00a0200.000',
      'Billete $\u00a01.0005$\u00a05.000',
      'Moneda $\u00a01.0006$\u00a06.000',
      'Total contado$\u00a0211.000',
    ]);

    await user.click(shifts[0]);
    expect(screen.getByRole('heading', { name: /^Turno 1 · / })).toBeTruthy();
    expect(screen.getByText('Este cierre no tiene un conteo por denominación guardado.')).toBeTruthy();
    expect(advancesCards.at(-1)).toMatchObject({ tenantId: tenant, branchId: branch, from: '2026-12-03', to: '2026-12-03' });
    expect(advancesCards.at(-1)?.sessionId).toBeUndefined();
  });

  it('steps between dates with activity and lists the day\'s adjustments outside the closures', async () => {
    seed();
    const user = await dailyOn('2026-12-10');
    expect(screen.queryByRole('group', { name: 'Selecciona un cierre' })).toBeNull();
    expect(screen.getByRole('region', { name: 'Ajustes fuera de cierres' })?.textContent).toContain('1 ajuste por $\u00a05.000');
    expect(screen.getByRole('region', { name: 'Ajustes fuera de cierres' })?.textContent).toContain('Sin turno atribuido');
    await user.click(screen.getByRole('button', { name: 'Día anterior con cierre' }));
    expect((screen.getByLabelText('Fecha del resumen') as HTMLInputElement).value).toBe('03/12/2026');
    expect(screen.queryByRole('region', { name: 'Ajustes fuera de cierres' })).toBeNull();
    expect((screen.getByRole('button', { name: 'Día anterior con cierre' }) as HTMLButtonElement).disabled).toBe(true);
    await user.click(screen.getByRole('button', { name: 'Día siguiente con cierre' }));
    await user.click(screen.getByRole('button', { name: 'Día siguiente con cierre' }));
    expect((screen.getByLabelText('Fecha del resumen') as HTMLInputElement).value).toBe('10/12/2026');
    expect((screen.getByRole('button', { name: 'Día siguiente con cierre' }) as HTMLButtonElement).disabled).toBe(true);
  });

  it('shows a failed load with a retry that reads again', async () => {
    const fake = seed();
    fake.failing = 'cash_history_adjustments_v1';
    const user = userEvent.setup();
    render(<History initialView="daily" />);
    expect((await screen.findByRole('alert')).textContent).toContain('No pudimos conciliar los ajustes del resumen. Puedes seguir operando.');
    fake.failing = null;
    await user.click(screen.getByRole('button', { name: 'Volver a consultar' }));
    expect(await screen.findByText('No hubo cierre de caja este día')).toBeTruthy();
    expect(screen.queryByRole('alert')).toBeNull();
  });
});

describe('the month view', () => {
  it('totals the confirmed closures, keeps outside adjustments apart and opens a day from its row', async () => {
    seed();
    const user = userEvent.setup();
    render(<History initialView="month" />);
    const summary = await screen.findByRole('article', { name: 'Resumen descargable' });
    expect(summary?.textContent).toContain('diciembre de 2026');
    expect(screen.getByText('Venta neta del mes').nextSibling?.textContent).toContain('$\u00a0148.000');
    expect(within(summary).getByText('Devoluciones', { selector: 'dt' }).nextSibling?.textContent).toContain('$\u00a012.000');
    expect(screen.getByText('Ticket promedio').nextSibling?.textContent).toContain('$\u00a024.667');
    expect(screen.getByText('Tu próxima meta').nextSibling?.textContent).toContain('Define tu objetivo');
    expect(screen.getByRole('region', { name: 'Ajustes fuera de cierres' })?.textContent).toContain('2 ajustes por $\u00a012.000');
    expect(screen.getByRole('region', { name: 'Ajustes fuera de cierres' })?.textContent).toContain('Turno aún no incluido');
    expect(advancesCards.at(-1)).toMatchObject({ from: '2026-12-01', to: '2026-12-31' });

    const days = within(screen.getByRole('region', { name: 'Tu mes, día a día' })).getAllByRole('row').slice(1);
    expect(days).toHaveLength(2);
    await user.click(days[1]);
    expect(await screen.findByRole('heading', { name: 'Resumen del día' })).toBeTruthy();
    expect((screen.getByLabelText('Fecha del resumen') as HTMLInputElement).value).toBe('10/12/2026');
  });

  it('keeps the goal per month on this device and shows its progress', async () => {
    seed();
    window.localStorage.setItem('tendral:cash-summary-goal:tenant-demo:branch-centro:2026-11', '5000');
    const user = userEvent.setup();
    render(<History initialView="month" />);
    const goal = await screen.findByLabelText('Meta del mes (opcional)');
    await user.type(goal, '296000');
    expect(window.localStorage.getItem('tendral:cash-summary-goal:tenant-demo:branch-centro:2026-12')).toBe('296000');
    expect(screen.getByRole('progressbar', { name: 'Avance de la meta' }).getAttribute('value')).toBe('50');
    expect(screen.getByText('50% de $ 296.000')).toBeTruthy();
    expect(screen.getByText('15 días restantes · $ 9.867 al día para llegar.')).toBeTruthy();
    expect(screen.getByText('Falta para tu meta').nextSibling?.textContent).toContain('$\u00a0148.000');

    fireEvent.change(screen.getByLabelText('Mes del resumen'), { target: { value: '2026-11' } });
    expect(((await screen.findByLabelText('Meta del mes (opcional)')) as HTMLInputElement).value).toBe('5000');
  });

  it('switches to a custom period from the first of the month to today and reloads on a cash change', async () => {
    const fake = seed();
    const user = userEvent.setup();
    render(<History initialView="month" />);
    await screen.findByRole('article', { name: 'Resumen descargable' });
    await user.selectOptions(screen.getByRole('combobox', { name: 'Tipo de período' }), 'range');
    expect((screen.getByLabelText('Desde') as HTMLInputElement).value).toBe('01/12/2026');
    expect((screen.getByLabelText('Hasta') as HTMLInputElement).value).toBe('16/12/2026');
    expect(await screen.findByText('Venta neta del período')).toBeTruthy();
    expect(screen.getByText('Diferencia acumulada').nextSibling?.textContent).toContain('Faltante $\u00a01.000');
    const reads = fake.reads.length;
    act(() => publishDataChange(tenant, ['cash']));
    await screen.findByText('Venta neta del período');
    expect(fake.reads.length).toBeGreaterThan(reads);
    expect(fake.reads.at(-1)?.args).toMatchObject({ p_start_date: '2026-12-01', p_end_date: '2026-12-16' });
  });
});
