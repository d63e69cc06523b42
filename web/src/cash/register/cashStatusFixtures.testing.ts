import type { CashSession, CashStatus } from '../../core/records/cashRecords';

// Register statuses as the server answers them, for the page's tests.

const noSales = {
  documentCount: 0,
  cashSalesCop: 0,
  electronicDocumentCount: 0,
  electronicSalesCop: 0,
  remittanceDocumentCount: 0,
  remittanceSalesCop: 0,
  nonCashSalesCop: 0,
  creditSalesCop: 0,
  totalSalesCop: 0,
};

export function unopenedStatus(branchName: string, expectedOpeningCop = 200_000): CashStatus {
  return {
    state: 'unopened',
    expectedOpeningCop,
    initialBalanceCop: expectedOpeningCop,
    initialBalanceConfigured: true,
    initialBalanceRequired: false,
    canSetInitialBalance: true,
    canStartNextShift: false,
    settings: { allowCashDifference: true, allowCashierOpenClose: true, allowSalesWithoutOpenCash: false, requireCashierHandoff: false },
    sales: noSales,
    documents: [],
    dailySummary: { branchName },
  };
}

function openSession(branchId: string, branchName: string, changes: Partial<CashSession> = {}): CashSession {
  return {
    id: `session-${branchId}`,
    branchId,
    branchName,
    businessDate: '2026-03-03',
    registerName: branchName,
    responsibleName: 'Ana Gómez',
    shiftNumber: 1,
    status: 'open',
    openedAt: '2026-03-03T13:00:00Z',
    openingExpectedCop: 200_000,
    openingCountedCop: 200_000,
    openingDifferenceCop: 0,
    openingPettyCashCop: 0,
    countedCashCop: 200_000,
    expectedCashCop: 200_000,
    closingDifferenceCop: 0,
    closingPettyCashCop: 0,
    baseForNextDayCop: 0,
    bankDepositEnabled: false,
    bankDepositCop: 0,
    safeguardedCashCop: 0,
    ...changes,
  };
}

export function openStatus(branchId: string, branchName: string, cashSales: { documentCount: number; cashSalesCop: number } = { documentCount: 0, cashSalesCop: 0 }): CashStatus {
  return {
    ...unopenedStatus(branchName),
    state: 'open',
    session: openSession(branchId, branchName),
    sales: { ...noSales, ...cashSales, totalSalesCop: cashSales.cashSalesCop },
  };
}
