import { bogotaDateDaysBefore } from './bogotaCalendar.mjs';

// The cash register statuses a tenant starts with. A register the fixture
// marks open since some days ago is dated from the moment of seeding, so the
// stand-in always shows a register left open from an earlier day.

// The Bogota calendar date some days before the instant's, and 08:00 of that day there (UTC-5).
function bogotaMorning(instant, daysAgo) {
  const businessDate = bogotaDateDaysBefore(instant, daysAgo);
  return { businessDate, openedAt: `${businessDate}T13:00:00.000Z` };
}

export function unopenedStatus(branch) {
  return {
    state: 'unopened',
    expectedOpeningCop: branch.expectedOpeningCop,
    initialBalanceCop: branch.initialBalanceCop,
    initialBalanceConfigured: true,
    initialBalanceRequired: false,
    canSetInitialBalance: true,
    canStartNextShift: true,
    settings: {
      allowCashDifference: true,
      allowCashierOpenClose: true,
      allowSalesWithoutOpenCash: true,
      requireCashierHandoff: false,
    },
    sales: {
      documentCount: 0,
      cashSalesCop: 0,
      electronicDocumentCount: 0,
      electronicSalesCop: 0,
      remittanceDocumentCount: 0,
      remittanceSalesCop: 0,
      nonCashSalesCop: 0,
      creditSalesCop: 0,
      totalSalesCop: 0,
    },
    collections: { count: 0, cashCop: 0, nonCashCop: 0, totalCop: 0 },
    returns: { count: 0, totalCop: 0 },
    documents: [],
    dailySummary: { branchName: branch.branchName },
  };
}

// A register session as it opens: the counted cash against the expected opening, nothing moved since.
export function openedSession({ id, branchId, branchName, businessDate, registerName, responsibleName, shiftNumber, openedAt, expectedOpeningCop, countedCop }) {
  return {
    id,
    branchId,
    branchName,
    businessDate,
    registerName,
    responsibleName,
    shiftNumber,
    status: 'open',
    openedAt,
    openingExpectedCop: expectedOpeningCop,
    openingCountedCop: countedCop,
    openingDifferenceCop: countedCop - expectedOpeningCop,
    openingPettyCashCop: 0,
    countedCashCop: countedCop,
    expectedCashCop: expectedOpeningCop,
    closingDifferenceCop: 0,
    closingPettyCashCop: 0,
    baseForNextDayCop: 0,
    bankDepositEnabled: false,
    bankDepositCop: 0,
    safeguardedCashCop: 0,
  };
}

// fixture openSession: { id, daysAgo, registerName, responsibleName, openingCountedCop }.
function openStatus(branch, now) {
  const seed = branch.openSession;
  const { businessDate, openedAt } = bogotaMorning(now, seed.daysAgo ?? 0);
  const counted = seed.openingCountedCop ?? branch.expectedOpeningCop;
  return {
    ...unopenedStatus(branch),
    state: 'open',
    session: openedSession({
      id: seed.id,
      branchId: branch.branchId,
      branchName: branch.branchName,
      businessDate,
      registerName: seed.registerName ?? 'Caja 1',
      responsibleName: seed.responsibleName,
      shiftNumber: 1,
      openedAt,
      expectedOpeningCop: branch.expectedOpeningCop,
      countedCop: counted,
    }),
  };
}

export function seededCashStatus(branch, now = new Date()) {
  return branch.openSession ? openStatus(branch, now) : unopenedStatus(branch);
}
