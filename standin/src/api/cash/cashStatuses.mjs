import { isDirection } from '../../shared/access.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The cash status the web application reads of one branch, composed from the
// branch's register: its shifts, its authorised initial balance and the
// tenant's cash rules.

export const defaultCashSettings = {
  allowCashDifference: true,
  allowCashierOpenClose: true,
  allowSalesWithoutOpenCash: true,
  requireCashierHandoff: false,
};

// What a shift has registered: its sales by document type and medium, its
// portfolio collections, its returns and its sale documents.
export function emptyFigures() {
  return {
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
    justification: '',
  };
}

export const openShiftOf = (register) => register.shifts.find((shift) => shift.session.status === 'open');

// The cash the next opening must find: the last base handed over, else the authorised initial balance.
export function expectedOpeningOf(register) {
  const closed = register.shifts.filter((shift) => shift.session.status === 'closed');
  return closed.length ? closed[closed.length - 1].session.baseForNextDayCop : (register.initialBalanceCop ?? 0);
}

export function composeStatus(tenant, register, user) {
  const open = openShiftOf(register);
  const shown = open ?? register.shifts[register.shifts.length - 1];
  const state = open ? 'open' : shown ? 'closed' : 'unopened';
  const configured = register.initialBalanceCop !== null;
  return structuredClone({
    state,
    ...(shown ? { session: shown.session } : {}),
    expectedOpeningCop: expectedOpeningOf(register),
    // Until authorised, the base proposed at the tenant's setup is shown, not expected.
    initialBalanceCop: register.initialBalanceCop ?? register.proposedInitialBalanceCop ?? 0,
    initialBalanceConfigured: configured,
    initialBalanceRequired: !configured && register.shifts.length === 0,
    canSetInitialBalance: isDirection(user, tenant.id),
    canStartNextShift: state !== 'open',
    settings: tenant.cashSettings,
    ...(shown ? shown.figures : emptyFigures()),
    dailySummary: { branchName: register.branchName },
  });
}

export function registerOf(tenant, branchId) {
  const register = typeof branchId === 'string' ? tenant.cashRegisters.get(branchId) : undefined;
  if (!register) throw new HttpError(404, 'Sede no encontrada.');
  return register;
}

export const cashStatusOf = (tenant, branchId, user) => composeStatus(tenant, registerOf(tenant, branchId), user);
