// The cash register records that cross to the remote API server.

export type CashCounts = Record<string, number>;

export interface CashSession {
  id: string;
  branchId: string;
  branchName: string;
  businessDate: string;
  registerName: string;
  responsibleName: string;
  shiftNumber: number;
  status: 'open' | 'closed';
  openedAt: string;
  closedAt?: string;
  openingExpectedCop: number;
  openingCountedCop: number;
  openingDifferenceCop: number;
  openingPettyCashCop: number;
  countedCashCop: number;
  expectedCashCop: number;
  closingDifferenceCop: number;
  closingPettyCashCop: number;
  baseForNextDayCop: number;
  bankDepositEnabled: boolean;
  bankDepositCop: number;
  safeguardedCashCop: number;
  justification?: string;
}

export interface CashRegisterSettings {
  allowCashDifference: boolean;
  allowCashierOpenClose: boolean;
  allowSalesWithoutOpenCash: boolean;
  requireCashierHandoff: boolean;
}

export interface CashStatus {
  state: 'unopened' | 'open' | 'closed';
  session?: CashSession;
  expectedOpeningCop: number;
  initialBalanceCop: number;
  initialBalanceConfigured: boolean;
  initialBalanceRequired: boolean;
  canSetInitialBalance: boolean;
  canStartNextShift: boolean;
  settings: CashRegisterSettings;
  sales: Record<string, number>;
  collections?: Record<string, number>;
  returns?: Record<string, number>;
  documents: unknown[];
  dailySummary: { branchName: string } & Record<string, unknown>;
}

export interface CashOpenRequest {
  branchId: string;
  counts: CashCounts;
  differenceNote?: string;
  registerName: string;
  responsibleName: string;
}

export interface CashAdjustmentLine {
  concept: string;
  amountCop: number;
}

export interface CashCloseRequest {
  sessionId: string;
  counts: CashCounts;
  otherIncome: CashAdjustmentLine[];
  cashExpenses: CashAdjustmentLine[];
  safeguardedCashCop: number;
  baseForNextDayCop: number;
  bankDepositEnabled: boolean;
  justification: string;
}
