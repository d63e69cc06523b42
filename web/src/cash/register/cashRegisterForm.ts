import type { CashAdjustmentLine, CashCounts, CashStatus } from '../../core/records/cashRecords';
import type { FormNotice } from '../../core/ui';
import { emptyCashCounts } from './logic';

export type ClosingStep = 1 | 2 | 3;
type AdjustmentKind = 'otherIncome' | 'cashExpenses';

/** What the operator has typed on the register page; every text is kept as typed. */
export interface CashRegisterForm {
  counts: CashCounts;
  otherIncome: CashAdjustmentLine[];
  cashExpenses: CashAdjustmentLine[];
  /** The base for the next shift as typed; null until the operator types one. */
  baseText: string | null;
  safeguardedText: string;
  initialBalanceText: string;
  responsibleName: string;
  openingNote: string;
  bankDepositChosen: boolean;
  justification: string;
  confirming: boolean;
  nextShiftOpening: boolean;
  step: ClosingStep;
  message: FormNotice | null;
}

export type CashRegisterFormAction =
  | { type: 'reset'; status: CashStatus | undefined; message?: FormNotice | null; nextShiftOpening?: boolean }
  | { type: 'edit'; changes: Partial<Omit<CashRegisterForm, 'counts' | 'otherIncome' | 'cashExpenses'>> }
  | { type: 'count'; key: string; count: number }
  | { type: 'add-line'; kind: AdjustmentKind; line: CashAdjustmentLine }
  | { type: 'remove-line'; kind: AdjustmentKind; index: number };

export function freshCashRegisterForm(status: CashStatus | undefined, message: FormNotice | null = null): CashRegisterForm {
  return {
    counts: emptyCashCounts(),
    otherIncome: [],
    cashExpenses: [],
    baseText: null,
    safeguardedText: '',
    initialBalanceText: String(status?.initialBalanceCop ?? 0),
    responsibleName: '',
    openingNote: '',
    bankDepositChosen: false,
    justification: '',
    confirming: false,
    nextShiftOpening: false,
    step: 1,
    message,
  };
}

export function cashRegisterFormReducer(form: CashRegisterForm, action: CashRegisterFormAction): CashRegisterForm {
  switch (action.type) {
    case 'reset':
      return { ...freshCashRegisterForm(action.status, action.message ?? null), nextShiftOpening: action.nextShiftOpening ?? false };
    case 'edit':
      return { ...form, ...action.changes };
    case 'count':
      return { ...form, counts: { ...form.counts, [action.key]: action.count } };
    case 'add-line':
      return { ...form, [action.kind]: [...form[action.kind], action.line] };
    case 'remove-line':
      return { ...form, [action.kind]: form[action.kind].filter((_, index) => index !== action.index) };
  }
}
