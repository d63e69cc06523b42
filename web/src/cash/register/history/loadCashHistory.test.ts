import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setFakeHostedHistory } from './fakeHostedHistory.testing';
import { loadCashHistory } from './loadCashHistory';

vi.mock('../../../core/api/hostedClient', () => import('./fakeHostedHistory.testing'));

const tenant = 'tenant-demo';
const branch = 'branch-centro';
const scope = { tenant_id: tenant, branch_id: branch };

/** A stored closed session; its day of December follows its index so the order is known. */
function storedSession(index: number, extra: Record<string, unknown> = {}) {
  const day = String((index % 28) + 1).padStart(2, '0');
  return {
    ...scope,
    status: 'closed',
    id: `s-${String(index).padStart(4, '0')}`,
    business_date: `2026-12-${day}`,
    opened_at: `2026-12-${day}T13:00:00.000Z`,
    shift_number: 1,
    sales_total_cop: '1000',
    closing_counts: null,
    ...extra,
  };
}

describe('loadCashHistory', () => {
  beforeEach(() => setFakeHostedHistory({ procedures: { cash_history_adjustments_v1: [], cash_history_advance_tenders_v1: [] } }));

  it('reads 450 closures in three pages of 200 and their adjustments in five groups of at most 100 ids', async () => {
    const sessions = Array.from({ length: 450 }, (_, index) => storedSession(index));
    const fake = setFakeHostedHistory({
      tables: {
        cash_register_sessions: [
          ...sessions,
          storedSession(900, { status: 'open' }),
          storedSession(901, { branch_id: 'branch-sur' }),
          storedSession(902, { business_date: '2027-01-02' }),
        ],
        cash_register_adjustments: [
          { tenant_id: tenant, id: 'adj-1', session_id: 's-0449', kind: 'other_income', concept: 'Propina', amount_cop: 2_000 },
          { tenant_id: tenant, id: 'adj-2', session_id: 's-0900', kind: 'cash_expense', concept: 'Otro turno', amount_cop: 1 },
        ],
      },
      procedures: { cash_history_adjustments_v1: [], cash_history_advance_tenders_v1: [] },
    })!;
    const signal = new AbortController().signal;
    const loaded = await loadCashHistory(tenant, branch, '2026-12-01', '2026-12-31', signal);

    expect(loaded.closures).toHaveLength(450);
    expect(loaded.closures.map((row) => row.id)).toEqual(
      sessions.toSorted((a, b) => a.business_date.localeCompare(b.business_date) || a.id.localeCompare(b.id)).map((row) => row.id),
    );
    expect(loaded.adjustments).toEqual([{ id: 'adj-1', session_id: 's-0449', kind: 'other_income', concept: 'Propina', amount_cop: 2_000 }]);

    const sessionReads = fake.reads.filter((read) => read.source === 'cash_register_sessions');
    expect(sessionReads.map((read) => read.range)).toEqual([[0, 199], [200, 399], [400, 599]]);
    expect(sessionReads[0]).toMatchObject({
      filters: [`tenant_id=${tenant}`, `branch_id=${branch}`, 'status=closed', 'business_date>=2026-12-01', 'business_date<=2026-12-31'],
      order: ['business_date', 'opened_at', 'id'],
    });
    const adjustmentReads = fake.reads.filter((read) => read.source === 'cash_register_adjustments');
    expect(adjustmentReads.map((read) => read.filters[1])).toEqual(['session_id in 100', 'session_id in 100', 'session_id in 100', 'session_id in 100', 'session_id in 50']);
    expect(fake.reads.every((read) => read.signal === signal)).toBe(true);
  });

  it('splits the period into returns and voids of the loaded closures and everything else', async () => {
    const row = (id: string, kind: string, session: string | null, status: string | null) => ({
      id,
      kind,
      number: id,
      total_cop: 1_000,
      cash_session_id: session,
      session_status: status,
      business_date: '2026-12-03',
      created_at: '2026-12-03T15:00:00.000Z',
      attribution: null,
    });
    const attributedReturn = row('dev-closed', 'return', 's-0002', 'closed');
    const attributedVoid = row('rem-closed', 'void', 's-0002', 'closed');
    const attributedCorrection = row('cor-closed', 'correction', 's-0002', 'closed');
    const openShift = row('dev-open', 'return', 's-open', 'open');
    const noShift = row('dev-none', 'return', null, null);
    const otherPeriodShift = row('dev-elsewhere', 'return', 's-november', 'closed');
    setFakeHostedHistory({
      tables: { cash_register_sessions: [storedSession(2)] },
      procedures: {
        cash_history_adjustments_v1: [attributedReturn, attributedVoid, attributedCorrection, openShift, noShift, otherPeriodShift],
        cash_history_advance_tenders_v1: [{ session_id: 's-0002', advance_applied_cop: '35000' }],
      },
    });
    const loaded = await loadCashHistory(tenant, branch, '2026-12-01', '2026-12-31', new AbortController().signal);
    expect(loaded.returns).toEqual([attributedReturn]);
    expect(loaded.voids).toEqual([attributedVoid, attributedCorrection]);
    expect(loaded.outsideClosures).toEqual([openShift, noShift, otherPeriodShift]);
    expect(loaded.closures[0].advance_applied_cop).toBe(35_000);
  });

  it('pages both procedures by 200 and asks for used advances only when there are closures', async () => {
    const many = Array.from({ length: 230 }, (_, index) => ({ id: `r-${index}`, kind: 'return', number: `R${index}`, total_cop: 1, cash_session_id: null, session_status: null, business_date: null, created_at: '2026-12-03T15:00:00.000Z', attribution: null }));
    const fake = setFakeHostedHistory({ procedures: { cash_history_adjustments_v1: many, cash_history_advance_tenders_v1: [] } })!;
    const loaded = await loadCashHistory(tenant, branch, '2026-12-01', '2026-12-31', new AbortController().signal);
    expect(loaded.outsideClosures).toHaveLength(230);
    expect(fake.reads.filter((read) => read.source.endsWith('_v1')).map((read) => read.args)).toEqual([
      { p_tenant_id: tenant, p_branch_id: branch, p_start_date: '2026-12-01', p_end_date: '2026-12-31', p_offset: 0, p_limit: 200 },
      { p_tenant_id: tenant, p_branch_id: branch, p_start_date: '2026-12-01', p_end_date: '2026-12-31', p_offset: 200, p_limit: 200 },
    ]);
  });

  it('gives closures without a reported advance 0 used advances', async () => {
    setFakeHostedHistory({
      tables: { cash_register_sessions: [storedSession(1), storedSession(2)] },
      procedures: { cash_history_adjustments_v1: [], cash_history_advance_tenders_v1: [{ session_id: 's-0002', advance_applied_cop: 5_000 }] },
    });
    const loaded = await loadCashHistory(tenant, branch, '2026-12-01', '2026-12-31', new AbortController().signal);
    expect(loaded.closures.map((row) => [row.id, row.advance_applied_cop])).toEqual([['s-0001', 0], ['s-0002', 5_000]]);
  });

  it.each([
    ['2026-12-31', '2026-12-01'],
    ['2026-02-30', '2026-03-01'],
    ['2026-12-1', '2026-12-31'],
    ['', '2026-12-31'],
  ])('refuses the period %s to %s before reading anything', async (start, end) => {
    const fake = setFakeHostedHistory({})!;
    await expect(loadCashHistory(tenant, branch, start, end, new AbortController().signal)).rejects.toThrow('Selecciona un período válido.');
    expect(fake.reads).toEqual([]);
  });

  it('asks to connect without the hosted client', async () => {
    setFakeHostedHistory(null);
    await expect(loadCashHistory(tenant, branch, '2026-12-01', '2026-12-31', new AbortController().signal)).rejects.toThrow(
      'Conéctate para consultar tus cierres.',
    );
  });

  it.each([
    ['cash_register_sessions', 'No pudimos consultar el resumen. Tu caja y facturación siguen disponibles.'],
    ['cash_register_adjustments', 'No pudimos consultar el detalle del resumen. Puedes seguir operando.'],
    ['cash_history_adjustments_v1', 'No pudimos conciliar los ajustes del resumen. Puedes seguir operando.'],
    ['cash_history_advance_tenders_v1', 'No pudimos verificar los anticipos del cierre. Puedes seguir operando.'],
  ])('names the step that failed: %s', async (source, message) => {
    const fake = setFakeHostedHistory({
      tables: { cash_register_sessions: [storedSession(1)] },
      procedures: { cash_history_adjustments_v1: [], cash_history_advance_tenders_v1: [] },
    })!;
    fake.failing = source;
    await expect(loadCashHistory(tenant, branch, '2026-12-01', '2026-12-31', new AbortController().signal)).rejects.toThrow(message);
  });
});
