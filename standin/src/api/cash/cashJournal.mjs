import { randomUUID } from 'node:crypto';
import { isTenantMember, memberTenant } from '../../shared/access.mjs';
import { restError } from '../../http/httpIo.mjs';

// The shift journal: notes and cash movements recorded during an open shift
// without closing it, kept in the hosted table cash_turn_journal and written
// through two remote procedures. The server's own entries (the cash side of a
// portfolio payment void, the cash of customer advances) sit in the same table
// and cannot be voided here. Procedures refuse as the database raises an
// exception: P0001 with an upper-case code as the message.

const kinds = new Set(['cash_expense', 'other_income', 'note']);
const uuidPattern = /^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/i;

const refuse = (code) => {
  throw restError(400, 'P0001', code);
};

function journalRow(tenantId, session, { id, kind, concept, amountCop, createdAt, portfolioVoid = false, advanceEventId = null }) {
  return {
    id,
    tenant_id: tenantId,
    session_id: session.id,
    branch_id: session.branchId,
    kind,
    concept,
    amount_cop: amountCop,
    created_at: createdAt,
    voided_at: null,
    is_portfolio_void: portfolioVoid,
    advance_event_id: advanceEventId,
  };
}

// fixture openSession.journal: { id, kind, concept, amountCop, portfolioVoid?, advanceEventId? },
// stored in order a minute apart from the seeded shift's opening.
export function seedJournal(tenantId, fixtureBranches, registers) {
  return fixtureBranches.flatMap((branch) => {
    const session = registers.get(branch.branchId).shifts[0]?.session;
    return (branch.openSession?.journal ?? []).map((seed, index) =>
      journalRow(tenantId, session, { ...seed, createdAt: new Date(Date.parse(session.openedAt) + (index + 1) * 60_000).toISOString() }),
    );
  });
}

// An entry the server writes itself, such as the cash side of a portfolio payment void.
export function addServerEntry(tenant, session, entry) {
  const row = journalRow(tenant.id, session, { id: randomUUID(), createdAt: new Date().toISOString(), ...entry });
  tenant.cashJournal.push(row);
  return row;
}

// Money of the session's entries still standing, by kind.
export function journalTotals(tenant, sessionId) {
  const totals = { other_income: 0, cash_expense: 0 };
  for (const row of tenant.cashJournal) {
    if (row.session_id === sessionId && !row.voided_at && row.kind in totals) totals[row.kind] += row.amount_cop;
  }
  return totals;
}

function sessionOf(tenant, sessionId) {
  for (const register of tenant.cashRegisters.values()) {
    const shift = register.shifts.find((entry) => entry.session.id === sessionId);
    if (shift) return shift.session;
  }
  return undefined;
}

function checkedNote(args) {
  const kind = args.p_kind;
  const concept = typeof args.p_concept === 'string' ? args.p_concept.trim() : '';
  const amount = args.p_amount_cop;
  if (!kinds.has(kind) || concept.length < 2 || concept.length > 120) refuse('CASH_TURN_NOTE_INVALID');
  const amountFits = kind === 'note' ? amount === 0 || amount === undefined || amount === null : Number.isSafeInteger(amount) && amount > 0;
  if (!amountFits) refuse('CASH_TURN_NOTE_INVALID');
  return { kind, concept, amountCop: kind === 'note' ? 0 : amount };
}

// A repeated p_id with the same content is the retry of a save whose answer was
// lost: it answers the stored row and adds none.
function saveCashTurnNote(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  if (typeof args.p_id !== 'string' || !uuidPattern.test(args.p_id)) {
    throw restError(400, '22P02', `invalid input syntax for type uuid: "${args.p_id}"`);
  }
  const note = checkedNote(args);
  const earlier = tenant.cashJournal.find((row) => row.id === args.p_id);
  if (earlier) {
    const same = earlier.session_id === args.p_session_id && earlier.kind === note.kind && earlier.concept === note.concept && earlier.amount_cop === note.amountCop;
    if (!same) throw restError(409, '23505', 'CASH_TURN_NOTE_ID_REUSED');
    return { ...earlier };
  }
  const session = sessionOf(tenant, args.p_session_id);
  if (session?.status !== 'open') refuse('CASH_SESSION_NOT_OPEN');
  const row = journalRow(tenant.id, session, { id: args.p_id, ...note, createdAt: new Date().toISOString() });
  tenant.cashJournal.push(row);
  return { ...row };
}

function voidCashTurnNote(world, user, args) {
  const tenant = memberTenant(world, user, args?.p_tenant_id);
  const row = tenant.cashJournal.find((entry) => entry.id === args.p_id && entry.session_id === args.p_session_id);
  if (!row) refuse('CASH_TURN_NOTE_NOT_FOUND');
  if (row.is_portfolio_void) refuse('PORTFOLIO_VOID_JOURNAL_PROTECTED');
  if (row.advance_event_id) refuse('ADVANCE_JOURNAL_PROTECTED');
  if (sessionOf(tenant, row.session_id)?.status !== 'open') refuse('CASH_SESSION_NOT_OPEN');
  row.voided_at ??= new Date().toISOString();
  return { ...row };
}

export const journalProcedures = {
  save_cash_turn_note: saveCashTurnNote,
  void_cash_turn_note: voidCashTurnNote,
};

export const journalTables = {
  cash_turn_journal: {
    rows: (world, user) =>
      [...world.tenants.values()].filter((tenant) => isTenantMember(user, tenant.id)).flatMap((tenant) => tenant.cashJournal.map((row) => ({ ...row }))),
  },
};
