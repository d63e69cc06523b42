import { bogotaDate } from '../dates/bogotaDate';
import { countedCashFromCounts } from '../records/cashCounts';
import { adjustmentTotalCop, expectedCashCop } from '../records/cashExpected';
import type {
  CashCloseRequest,
  CashCollectionsSummary,
  CashOpenRequest,
  CashReturnsSummary,
  CashSalesSummary,
  CashStatus,
} from '../records/cashRecords';

// A new shift starts with nothing sold: the cached figures are the previous shift's.
const noSales: CashSalesSummary = {
  documentCount: 0,
  cashSalesCop: 0,
  electronicDocumentCount: 0,
  electronicSalesCop: 0,
  remittanceDocumentCount: 0,
  remittanceSalesCop: 0,
  nonCashSalesCop: 0,
  creditSalesCop: 0,
  totalSalesCop: 0,
  netSalesCop: 0,
  returnsCop: 0,
  voidCount: 0,
  voidsCop: 0,
};
const noCollections: CashCollectionsSummary = { count: 0, cashCop: 0, nonCashCop: 0, totalCop: 0 };
const noReturns: CashReturnsSummary = { count: 0, totalCop: 0 };

// The open status shown after an opening queued offline.
export function offlineOpenedStatus(
  cached: CashStatus,
  request: CashOpenRequest,
  operationId: string,
  now: Date,
): CashStatus {
  const counted = countedCashFromCounts(request.counts);
  const expected = cached.expectedOpeningCop;
  return {
    ...cached,
    state: 'open',
    sales: { ...noSales },
    collections: { ...noCollections },
    returns: { ...noReturns },
    documents: [],
    session: {
      id: operationId,
      branchId: request.branchId,
      branchName: cached.dailySummary?.branchName,
      businessDate: bogotaDate(now),
      openedAt: now.toISOString(),
      registerName: request.registerName || 'Caja 1',
      responsibleName: request.responsibleName,
      shiftNumber: (cached.session?.shiftNumber ?? 0) + 1,
      status: 'open',
      countedCashCop: counted,
      openingCountedCop: counted,
      expectedCashCop: expected,
      openingExpectedCop: expected,
      openingDifferenceCop: counted - expected,
      bankDepositCop: 0,
      baseForNextDayCop: 0,
      closingDifferenceCop: 0,
      closingPettyCashCop: 0,
      openingPettyCashCop: 0,
      safeguardedCashCop: 0,
      bankDepositEnabled: false,
    },
  };
}

// The closed status shown after a closing queued offline; the session must be the cached one.
// Its figures are provisional: this device does not know the shift journal, and the
// server's own figures replace them at the next online read.
export function offlineClosedStatus(cached: CashStatus, request: CashCloseRequest, now: Date): CashStatus {
  const session = cached.session!;
  const counted = countedCashFromCounts(request.counts);
  const expected = expectedCashCop(cached, {
    otherIncomeCop: adjustmentTotalCop(request.otherIncome),
    cashExpensesCop: adjustmentTotalCop(request.cashExpenses),
    safeguardedCashCop: request.safeguardedCashCop,
  });
  return {
    ...cached,
    expectedOpeningCop: request.baseForNextDayCop,
    state: 'closed',
    session: {
      ...session,
      countedCashCop: counted,
      expectedCashCop: expected,
      closingDifferenceCop: counted - expected,
      bankDepositEnabled: request.bankDepositEnabled,
      bankDepositCop: request.bankDepositEnabled ? counted - request.baseForNextDayCop : 0,
      baseForNextDayCop: request.baseForNextDayCop,
      justification: request.justification,
      safeguardedCashCop: request.safeguardedCashCop,
      closedAt: now.toISOString(),
      status: 'closed',
    },
  };
}
