import { describe, expect, it } from 'vitest';
import { adjustment, closure, report } from './closureFixtures.testing';
import { historyViewReducer, initialHistoryView, loadedPeriod } from './historyViewState';
import { cashGoalKey, goalCopFromText, goalProgress } from './monthlyGoal';
import { averageTicket, dayRows, neighbourDates } from './periodFigures';

describe('the goal of the month', () => {
  it.each([
    { case: '40% on the 20th of a 30-day current month', net: 400_000, month: '2026-11', today: '2026-11-20', progress: 40, text: '10 días restantes · $\u00a060.000 al día para llegar.' },
    { case: 'a past month', net: 400_000, month: '2026-10', today: '2026-11-20', progress: 40, text: 'Mes finalizado. Usa este resultado para planear el siguiente.' },
    { case: 'the last day of the current month', net: 400_000, month: '2026-11', today: '2026-11-30', progress: 40, text: 'Mes finalizado. Usa este resultado para planear el siguiente.' },
    { case: 'a later month, all its days ahead', net: 0, month: '2027-02', today: '2026-11-20', progress: 0, text: '28 días restantes · $\u00a035.715 al día para llegar.' },
    { case: 'a goal passed', net: 1_250_000, month: '2026-11', today: '2026-11-20', progress: 100, text: '¡Meta alcanzada! Vamos por más.' },
  ])('$case', ({ net, month, today, progress, text }) => {
    expect(goalProgress(net, 1_000_000, `${month}-01`, today)).toMatchObject({ progress, text });
  });

  it('rounds the amount a day up to a whole peso', () => {
    expect(goalProgress(0, 100, '2026-11-01', '2026-11-27').text).toBe('3 días restantes · $\u00a034 al día para llegar.');
  });

  it.each([
    ['1000000', 1_000_000],
    ['', 0],
    ['abc', 0],
    ['-500', 0],
  ])('reads the typed goal %j as %d pesos', (text, goal) => {
    expect(goalCopFromText(text)).toBe(goal);
  });

  it('is kept per tenant, branch and month', () => {
    expect(cashGoalKey('tenant-demo', 'branch-centro', '2026-12-16')).toBe('tendral:cash-summary-goal:tenant-demo:branch-centro:2026-12');
  });
});

describe('Ticket promedio', () => {
  it.each([
    [100_001, 2, 50_001],
    [100_003, 2, 50_002],
    [10_000, 3, 3_333],
    [50_000, 0, 0],
  ])('of a net %d over %d documents is %d', (net, documents, ticket) => {
    expect(averageTicket(net, documents)).toBe(ticket);
  });
});

describe('the days of a period', () => {
  const loaded = report({
    closures: [
      closure('c-3a', '2026-12-03', { sales_total_cop: 50_000, cash_sales_cop: 30_000, non_cash_sales_cop: 20_000 }),
      closure('c-3b', '2026-12-03', { sales_total_cop: 40_000, credit_sales_cop: 40_000 }),
      closure('c-9', '2026-12-09', { sales_total_cop: 10_000, cash_sales_cop: 10_000 }),
    ],
    returns: [adjustment('dev-1', 'return', 5_000, { cash_session_id: 'c-3b', business_date: '2026-12-03' })],
    // A void dated on a day without a closure (its shift was closed on another day) still has its row.
    voids: [adjustment('rem-1', 'void', 2_000, { cash_session_id: 'c-9', created_at: '2026-12-06T02:00:00.000Z' })],
    outsideClosures: [adjustment('dev-2', 'return', 9_000, { business_date: '2026-12-12' })],
  });

  it('has one row per date with a closure, an attributed return or void, never an outside one', () => {
    expect(dayRows(loaded)).toEqual([
      { date: '2026-12-03', cashSalesCop: 30_000, nonCashSalesCop: 20_000, creditSalesCop: 40_000, totalCop: 90_000, returnsCop: 5_000, voidsCop: 0, netCop: 85_000, closures: 2 },
      { date: '2026-12-05', cashSalesCop: 0, nonCashSalesCop: 0, creditSalesCop: 0, totalCop: 0, returnsCop: 0, voidsCop: 2_000, netCop: -2_000, closures: 0 },
      { date: '2026-12-09', cashSalesCop: 10_000, nonCashSalesCop: 0, creditSalesCop: 0, totalCop: 10_000, returnsCop: 0, voidsCop: 0, netCop: 10_000, closures: 1 },
    ]);
  });

  it.each([
    { date: '2026-12-01', previous: undefined, next: '2026-12-03' },
    { date: '2026-12-05', previous: '2026-12-03', next: '2026-12-09' },
    { date: '2026-12-04', previous: '2026-12-03', next: '2026-12-05' },
    { date: '2026-12-20', previous: '2026-12-09', next: undefined },
  ])('steps from $date to the nearest dates with activity', ({ date, previous, next }) => {
    expect(neighbourDates(loaded, date)).toEqual({ previous, next });
  });
});

describe('the period controls', () => {
  const today = '2026-12-16';

  it('proposes the first of the month to today when switching to a custom period in the current month', () => {
    const state = historyViewReducer(initialHistoryView(today), { type: 'kind', kind: 'range', today });
    expect(loadedPeriod(state, 'month')).toEqual({ start: '2026-12-01', end: '2026-12-16' });
  });

  it('proposes the whole month for a past month, and the daily view keeps loading the month of its date', () => {
    let state = historyViewReducer(initialHistoryView(today), { type: 'month', month: '2026-10' });
    state = historyViewReducer(state, { type: 'kind', kind: 'range', today });
    expect(loadedPeriod(state, 'month')).toEqual({ start: '2026-10-01', end: '2026-10-31' });
    expect(loadedPeriod(state, 'daily')).toEqual({ start: '2026-10-01', end: '2026-10-31' });
  });

  it.each([
    { action: { type: 'from', date: '2026-12-20' } as const, start: '2026-12-20', end: '2026-12-20' },
    { action: { type: 'to', date: '2026-11-25' } as const, start: '2026-11-25', end: '2026-11-25' },
    { action: { type: 'from', date: '' } as const, start: '2026-12-01', end: '2026-12-16' },
  ])('keeps "Desde" before "Hasta" after $action.type $action.date', ({ action, start, end }) => {
    const range = historyViewReducer(initialHistoryView(today), { type: 'kind', kind: 'range', today });
    expect(loadedPeriod(historyViewReducer(range, action), 'month')).toEqual({ start, end });
  });

  it('forgets the chosen shift and the export message when the date or the period changes', () => {
    let state = historyViewReducer(initialHistoryView(today), { type: 'closure', id: 'c-1' });
    state = historyViewReducer(state, { type: 'exported', message: 'listo' });
    expect(historyViewReducer(state, { type: 'date', date: '2026-12-03' })).toMatchObject({ selectedClosureId: null, selectedDate: '2026-12-03' });
    expect(historyViewReducer(state, { type: 'month', month: '2026-11' })).toMatchObject({ selectedClosureId: null, exportMessage: null, selectedDate: '2026-11-01' });
  });
});
