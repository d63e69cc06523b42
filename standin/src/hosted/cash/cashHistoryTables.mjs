import { isTenantMember, memberTenant } from '../../shared/access.mjs';
import { ledgerRows } from '../advances/advanceLedger.mjs';
import { bogotaDate, isCalendarDate } from '../../shared/bogotaCalendar.mjs';
import { refuse } from '../rest/hostedRequests.mjs';
import { registerShifts, shiftById } from '../../api/cash/shiftLookup.mjs';

// What the closure summaries read straight from the hosted service: every
// shift of every register as a row of cash_register_sessions, the cash lines
// behind each (the closing's own lines and the journal's standing cash
// entries) as cash_register_adjustments, and two procedures of a branch and
// period, paged: its returns and voids with the shift each belongs to, and the
// advance pesos each shift's sales used.

const cashKinds = new Set(['other_income', 'cash_expense']);

// The journal's cash entries of a shift that still stand.
function standingJournal(tenant, shift) {
  const rows = shift.journal ?? tenant.cashJournal.filter((row) => row.session_id === shift.session.id);
  return rows.filter((row) => !row.voided_at && cashKinds.has(row.kind));
}

function adjustmentsOf(tenant, shift) {
  const { id } = shift.session;
  const lines = (kind, list) =>
    (list ?? []).map((line, index) => ({ id: `${id}:${kind}:${index + 1}`, tenant_id: tenant.id, session_id: id, kind, concept: line.concept, amount_cop: line.amountCop }));
  const journal = standingJournal(tenant, shift).map((row) => ({ id: row.id, tenant_id: tenant.id, session_id: id, kind: row.kind, concept: row.concept, amount_cop: row.amount_cop }));
  return [...lines('other_income', shift.otherIncome), ...lines('cash_expense', shift.cashExpenses), ...journal];
}

const totalOf = (rows, kind) => rows.filter((row) => row.kind === kind).reduce((sum, row) => sum + row.amount_cop, 0);

function sessionRow(tenant, shift) {
  const { session, figures } = shift;
  const adjustments = adjustmentsOf(tenant, shift);
  return {
    id: session.id,
    tenant_id: tenant.id,
    branch_id: session.branchId,
    status: session.status,
    business_date: session.businessDate,
    branch_name: session.branchName,
    register_name: session.registerName,
    responsible_name: session.responsibleName,
    shift_number: session.shiftNumber,
    opened_at: session.openedAt,
    closed_at: session.closedAt ?? null,
    opening_expected_cop: session.openingExpectedCop,
    opening_counted_cop: session.openingCountedCop,
    sales_total_cop: figures.sales.totalSalesCop,
    cash_sales_cop: figures.sales.cashSalesCop,
    non_cash_sales_cop: figures.sales.nonCashSalesCop,
    credit_sales_cop: figures.sales.creditSalesCop,
    document_count: figures.sales.documentCount,
    collection_total_cop: figures.collections.totalCop,
    cash_collection_cop: figures.collections.cashCop,
    other_income_cop: totalOf(adjustments, 'other_income'),
    cash_expense_cop: totalOf(adjustments, 'cash_expense'),
    expected_cash_cop: session.expectedCashCop,
    counted_cash_cop: session.countedCashCop,
    closing_difference_cop: session.closingDifferenceCop,
    safeguarded_cash_cop: session.safeguardedCashCop,
    base_for_next_day_cop: session.baseForNextDayCop,
    bank_deposit_cop: session.bankDepositCop,
    justification: session.justification,
    closing_counts: shift.closingCounts ?? null,
  };
}

const memberShifts = (world, user) =>
  [...world.tenants.values()]
    .filter((tenant) => isTenantMember(user, tenant.id))
    .flatMap((tenant) => [...tenant.cashRegisters.values()].flatMap((register) => registerShifts(register).map((shift) => ({ tenant, shift }))));

export const cashHistoryTables = {
  cash_register_sessions: { rows: (world, user) => memberShifts(world, user).map(({ tenant, shift }) => sessionRow(tenant, shift)) },
  cash_register_adjustments: { rows: (world, user) => memberShifts(world, user).flatMap(({ tenant, shift }) => adjustmentsOf(tenant, shift)) },
};

const maxPage = 1000;

// The branch and period asked for, and the page of the answer.
function checkedPeriod(tenant, args) {
  const register = tenant.cashRegisters.get(String(args.p_branch_id ?? ''));
  if (!register) refuse('CASH_HISTORY_INVALID_BRANCH');
  const start = args.p_start_date;
  const end = args.p_end_date;
  if (!isCalendarDate(start) || !isCalendarDate(end) || start > end) refuse('CASH_HISTORY_INVALID_PERIOD');
  const offset = args.p_offset ?? 0;
  const limit = args.p_limit ?? 200;
  if (!(Number.isSafeInteger(offset) && offset >= 0 && Number.isSafeInteger(limit) && limit >= 1 && limit <= maxPage)) refuse('CASH_HISTORY_INVALID_PAGE');
  return { register, start, end, page: (rows) => rows.slice(offset, offset + limit) };
}

const byCreatedThenId = (a, b) => (a.created_at === b.created_at ? (a.id < b.id ? -1 : 1) : a.created_at < b.created_at ? -1 : 1);

// A return or void with the shift it belongs to; a date of its shift's business day, else of its creation.
function adjustmentRow(tenant, { id, kind, number, totalCop, cashSessionId, createdAt, attribution }) {
  const session = cashSessionId ? shiftById(tenant, cashSessionId)?.session : undefined;
  return {
    id,
    kind,
    number,
    total_cop: totalCop,
    cash_session_id: cashSessionId ?? null,
    session_status: session?.status ?? null,
    business_date: session?.businessDate ?? null,
    created_at: createdAt,
    attribution: attribution ?? (cashSessionId ? 'cash_session' : null),
  };
}

function historyAdjustments(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  const { register, start, end, page } = checkedPeriod(tenant, args);
  const liveReturns = tenant.salesReturns
    .filter((entry) => entry.branchId === register.branchId)
    .map((entry) => ({ id: entry.id, kind: 'return', number: entry.number, totalCop: entry.totalCop, cashSessionId: entry.cashSessionId, createdAt: entry.createdAt }));
  const rows = [...(register.historyAdjustments ?? []), ...liveReturns]
    .map((entry) => adjustmentRow(tenant, entry))
    .filter((row) => {
      const date = row.business_date ?? bogotaDate(new Date(row.created_at));
      return date >= start && date <= end;
    });
  return page(rows.sort(byCreatedThenId));
}

function advanceTenders(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  const { register, start, end, page } = checkedPeriod(tenant, args);
  const applied = new Map();
  for (const row of ledgerRows(tenant)) {
    if (row.kind === 'applied' && !row.reversed_at && row.sale_cash_session_id) {
      applied.set(row.sale_cash_session_id, (applied.get(row.sale_cash_session_id) ?? 0) + row.amount_cop);
    }
  }
  const rows = registerShifts(register)
    .map(({ session }) => session)
    .filter((session) => session.businessDate >= start && session.businessDate <= end && applied.has(session.id))
    .sort((a, b) => (a.businessDate === b.businessDate ? (a.openedAt < b.openedAt ? -1 : 1) : a.businessDate < b.businessDate ? -1 : 1))
    .map((session) => ({ session_id: session.id, advance_applied_cop: applied.get(session.id) }));
  return page(rows);
}

export const cashHistoryProcedures = {
  cash_history_adjustments_v1: historyAdjustments,
  cash_history_advance_tenders_v1: advanceTenders,
};
