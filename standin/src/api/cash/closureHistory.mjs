import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { closingOf, expectedCashOf } from './cashClosingFigures.mjs';
import { countedCop, denominationKeys } from './cashCounts.mjs';
import { emptyFigures, openedSession } from './cashStatuses.mjs';

// Closures a branch confirmed before the stand-in's day, seeded as history: the
// closure summaries read them beside the shifts since the start, while the
// register's status and its next opening go on from the shifts since the start
// (every seeded closure hands over the branch's initial balance, so the two agree).
// Each closure's figures are worked out from a few seeded amounts by the
// closing's own arithmetic, so every seeded closure reconciles.

const valueOf = (key) => Number(key.replace(/^coin-/, ''));

// The fewest bills and coins that make the amount (a multiple of 50).
export function countsMaking(amountCop) {
  let rest = amountCop;
  return Object.fromEntries(
    denominationKeys.map((key) => {
      const count = Math.floor(rest / valueOf(key));
      rest -= count * valueOf(key);
      return [key, count];
    }),
  );
}

// "08:00" of a Bogota business date as an instant.
const bogotaInstant = (businessDate, time) => new Date(`${businessDate}T${time}:00-05:00`).toISOString();

function journalRows(tenantId, session, seeds) {
  return (seeds ?? []).map((seed, index) => ({
    id: seed.id,
    tenant_id: tenantId,
    session_id: session.id,
    branch_id: session.branchId,
    kind: seed.kind,
    concept: seed.concept,
    amount_cop: seed.amountCop,
    created_at: new Date(Date.parse(session.openedAt) + (index + 1) * 3_600_000).toISOString(),
    voided_at: null,
    is_portfolio_void: false,
    advance_event_id: seed.advanceEventId ?? null,
  }));
}

function seededFigures(seed) {
  const figures = emptyFigures();
  const cash = seed.cashSalesCop ?? 0;
  const nonCash = seed.nonCashSalesCop ?? 0;
  const credit = seed.creditSalesCop ?? 0;
  const total = cash + nonCash + credit + (seed.advanceSalesCop ?? 0);
  Object.assign(figures.sales, {
    documentCount: seed.documentCount ?? 0,
    cashSalesCop: cash,
    nonCashSalesCop: nonCash,
    creditSalesCop: credit,
    totalSalesCop: total,
    remittanceDocumentCount: seed.documentCount ?? 0,
    remittanceSalesCop: total,
  });
  const collectedCash = seed.cashCollectionsCop ?? 0;
  const collectedOther = seed.nonCashCollectionsCop ?? 0;
  Object.assign(figures.collections, { count: seed.collectionCount ?? 0, cashCop: collectedCash, nonCashCop: collectedOther, totalCop: collectedCash + collectedOther });
  return figures;
}

// fixture closedShift: { id, daysAgo, shiftNumber?, responsibleName, opensAt, closesAt ("HH:MM" in Bogota),
// documentCount, cashSalesCop, nonCashSalesCop, creditSalesCop, advanceSalesCop, collectionCount,
// cashCollectionsCop, nonCashCollectionsCop, otherIncome, cashExpenses, journal, safeguardedCashCop,
// differenceCop (or closingCounts), baseForNextDayCop?, bankDeposit?, justification? }, oldest first.
function seededClosure(tenantId, branch, seed, expectedOpening, now) {
  const businessDate = bogotaDateDaysBefore(now, seed.daysAgo);
  const session = openedSession({
    id: seed.id,
    branchId: branch.branchId,
    branchName: branch.branchName,
    businessDate,
    registerName: branch.branchName,
    responsibleName: seed.responsibleName,
    shiftNumber: seed.shiftNumber ?? 1,
    openedAt: bogotaInstant(businessDate, seed.opensAt ?? '08:00'),
    expectedOpeningCop: expectedOpening,
    countedCop: expectedOpening,
  });
  const figures = seededFigures(seed);
  const otherIncome = seed.otherIncome ?? [];
  const cashExpenses = seed.cashExpenses ?? [];
  const journal = journalRows(tenantId, session, seed.journal);
  const journalOf = (kind) => journal.filter((row) => row.kind === kind).reduce((total, row) => total + row.amount_cop, 0);
  const cashFlows = {
    openingCountedCop: session.openingCountedCop,
    figures,
    otherIncome,
    cashExpenses,
    journalIncomeCop: journalOf('other_income'),
    journalExpenseCop: journalOf('cash_expense'),
    safeguardedCashCop: seed.safeguardedCashCop ?? 0,
  };
  // Counts given by the seed decide the counted cash; otherwise the seeded difference does.
  const closingCounts = { ...countsMaking(0), ...(seed.closingCounts ?? countsMaking(expectedCashOf(cashFlows) + (seed.differenceCop ?? 0))) };
  Object.assign(session, closingOf({
    ...cashFlows,
    countedCashCop: countedCop(closingCounts),
    baseForNextDayCop: seed.baseForNextDayCop ?? branch.initialBalanceCop ?? 0,
    bankDepositRequested: seed.bankDeposit,
    closedAt: bogotaInstant(businessDate, seed.closesAt ?? '19:00'),
    justification: seed.justification ?? '',
  }));
  return { session, openingCounts: countsMaking(expectedOpening), closingCounts, otherIncome, cashExpenses, journal, figures };
}

// Gives each register of the fixture's branches its seeded closures and the returns and voids of earlier days.
export function seedClosureHistory(tenant, fixtureBranches, now) {
  for (const branch of fixtureBranches) {
    const register = tenant.cashRegisters.get(branch.branchId);
    let expectedOpening = branch.initialBalanceCop ?? 0;
    register.history = (branch.closedShifts ?? []).map((seed) => {
      const shift = seededClosure(tenant.id, branch, seed, expectedOpening, now);
      expectedOpening = shift.session.baseForNextDayCop;
      return shift;
    });
    register.historyAdjustments = (branch.historyAdjustments ?? []).map((seed) => ({
      id: seed.id,
      kind: seed.kind,
      number: seed.number,
      totalCop: seed.totalCop,
      cashSessionId: seed.sessionId ?? null,
      createdAt: `${bogotaDateDaysBefore(now, seed.daysAgo ?? 0)}T17:00:00.000Z`,
      attribution: seed.attribution ?? null,
    }));
  }
}
