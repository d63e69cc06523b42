// One row of the hosted table `cash_turn_journal` as the page reads it.
export type CashJournalKind = 'cash_expense' | 'other_income' | 'note';

export interface CashJournalEntry {
  /** For entries saved from this page, the id the page chose, so a retried save is recognised. */
  id: string;
  kind: CashJournalKind;
  concept: string;
  /** Whole pesos; 0 for a note. */
  amount_cop: number;
  created_at: string;
  voided_at: string | null;
  /** The cash side of a portfolio payment void, written by the server. */
  is_portfolio_void: boolean;
}

/** Cash the journal adds to (other_income) and takes from (cash_expense) the closing's expectation. */
export interface JournalTotals {
  other_income: number;
  cash_expense: number;
}
