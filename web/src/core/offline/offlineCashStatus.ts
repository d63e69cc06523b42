import { bogotaDate } from '../dates/bogotaDate';
import type { CashCloseRequest, CashCounts, CashOpenRequest, CashStatus } from '../records/cashRecords';

// A count key is its denomination, the 1,000-peso coin being "coin-1000".
export function countedTotalCop(counts: CashCounts): number {
  return Object.entries(counts).reduce(
    (total, [key, count]) => total + Number(key.replace(/^coin-/, '')) * count,
    0,
  );
}

// The open status shown after an opening queued offline.
export function offlineOpenedStatus(
  cached: CashStatus,
  request: CashOpenRequest,
  operationId: string,
  now: Date,
): CashStatus {
  const counted = countedTotalCop(request.counts);
  const expected = cached.expectedOpeningCop;
  return {
    ...cached,
    state: 'open',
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
export function offlineClosedStatus(cached: CashStatus, request: CashCloseRequest, now: Date): CashStatus {
  const session = cached.session!;
  return {
    ...cached,
    expectedOpeningCop: request.baseForNextDayCop,
    state: 'closed',
    session: {
      ...session,
      bankDepositEnabled: request.bankDepositEnabled,
      baseForNextDayCop: request.baseForNextDayCop,
      justification: request.justification,
      safeguardedCashCop: request.safeguardedCashCop,
      closedAt: now.toISOString(),
      status: 'closed',
    },
  };
}
