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

type CashState = 'unopened' | 'open' | 'closed';

/** Sales registered in a session; the net sale is netSalesCop, else totalSalesCop less returnsCop. */
export interface CashSalesSummary {
  documentCount: number;
  cashSalesCop: number;
  electronicDocumentCount: number;
  electronicSalesCop: number;
  remittanceDocumentCount: number;
  remittanceSalesCop: number;
  nonCashSalesCop: number;
  creditSalesCop: number;
  totalSalesCop: number;
  netSalesCop?: number;
  returnsCop?: number;
  voidCount?: number;
  voidsCop?: number;
}

/** Portfolio collections registered in a session. */
export interface CashCollectionsSummary {
  count: number;
  cashCop: number;
  nonCashCop: number;
  totalCop: number;
}

/** Returns and credit notes of a session. */
export interface CashReturnsSummary {
  count: number;
  totalCop: number;
}

/** One sale document of a session. */
export interface CashDocument {
  id: string;
  number: string;
  documentType: 'electronic' | 'remittance';
  customerName: string;
  paymentMethodName: string;
  totalCop: number;
}

export interface CashRegisterSettings {
  allowCashDifference: boolean;
  allowCashierOpenClose: boolean;
  allowSalesWithoutOpenCash: boolean;
  requireCashierHandoff: boolean;
}

export interface CashStatus {
  state: CashState;
  session?: CashSession;
  expectedOpeningCop: number;
  initialBalanceCop: number;
  initialBalanceConfigured: boolean;
  initialBalanceRequired: boolean;
  canSetInitialBalance: boolean;
  canStartNextShift: boolean;
  settings: CashRegisterSettings;
  sales: CashSalesSummary;
  collections?: CashCollectionsSummary;
  returns?: CashReturnsSummary;
  documents: CashDocument[];
  /** Only branchName is read, by the offline opening. */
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

/** The body of the initial-balance authorisation. */
export interface InitialBalanceRequest {
  amountCop: number;
  branchId: string;
}
