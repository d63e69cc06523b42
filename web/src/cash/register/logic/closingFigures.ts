// The figures of a closing, each from the one before: counted, expected,
// difference, base, withdrawal, and whether the closing may go.
import { countedCashFromCounts, emptyCashCounts } from '../../../core/records/cashCounts';
import { adjustmentTotalCop, expectedCashCop } from '../../../core/records/cashExpected';
import type { CashAdjustmentLine, CashCloseRequest, CashCounts, CashStatus } from '../../../core/records/cashRecords';
import type { JournalTotals } from '../journal/journalRecords';

export interface ClosingInput {
  status: CashStatus;
  counts: CashCounts;
  otherIncome: readonly CashAdjustmentLine[];
  cashExpenses: readonly CashAdjustmentLine[];
  journal: JournalTotals;
  safeguardedCashCop: number;
  /** The base typed for the next shift; null until one is typed. */
  typedBaseCop: number | null;
  justification: string;
  bankDepositChosen: boolean;
}

export interface ClosingFigures {
  countedCop: number;
  otherIncomeCop: number;
  cashExpensesCop: number;
  expectedCop: number;
  /** Negative when cash is missing. */
  differenceCop: number;
  baseCop: number;
  withdrawalCop: number;
  bankDepositEnabled: boolean;
  baseAboveCounted: boolean;
  closingAllowed: boolean;
}

const minimumJustification = 4;

export function closingFigures(input: ClosingInput): ClosingFigures {
  const countedCop = countedCashFromCounts(input.counts);
  // The journal is stored for the session and counts only while the shift is open.
  const journalCounts = input.status.state === 'open';
  const otherIncomeCop = adjustmentTotalCop(input.otherIncome) + (journalCounts ? input.journal.other_income : 0);
  const cashExpensesCop = adjustmentTotalCop(input.cashExpenses) + (journalCounts ? input.journal.cash_expense : 0);
  const expectedCop = expectedCashCop(input.status, {
    otherIncomeCop,
    cashExpensesCop,
    safeguardedCashCop: input.safeguardedCashCop,
  });
  const differenceCop = countedCop - expectedCop;
  const baseCop = input.typedBaseCop ?? countedCop;
  const baseAboveCounted = baseCop > countedCop;
  const explained = differenceCop === 0 || input.justification.trim().length >= minimumJustification;
  return {
    countedCop,
    otherIncomeCop,
    cashExpensesCop,
    expectedCop,
    differenceCop,
    baseCop,
    withdrawalCop: Math.max(0, countedCop - baseCop),
    bankDepositEnabled: input.bankDepositChosen && baseCop < countedCop,
    baseAboveCounted,
    closingAllowed: explained && !baseAboveCounted,
  };
}

export function openingDifferenceCop(counts: CashCounts, expectedOpeningCop: number): number {
  return countedCashFromCounts(counts) - expectedOpeningCop;
}

/** The closing as sent: the same figures the page showed, with all twelve count keys. */
export function closeRequestFrom(sessionId: string, input: ClosingInput, figures: ClosingFigures): CashCloseRequest {
  return {
    sessionId,
    counts: { ...emptyCashCounts(), ...input.counts },
    otherIncome: [...input.otherIncome],
    cashExpenses: [...input.cashExpenses],
    safeguardedCashCop: input.safeguardedCashCop,
    baseForNextDayCop: figures.baseCop,
    bankDepositEnabled: figures.bankDepositEnabled,
    justification: input.justification,
  };
}
