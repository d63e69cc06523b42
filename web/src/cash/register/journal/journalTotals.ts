import type { CashJournalEntry, JournalTotals } from './journalRecords';

/** Sums of the live cash entries by kind; notes and voided entries add nothing. */
export function journalTotals(entries: readonly CashJournalEntry[]): JournalTotals {
  const totals: JournalTotals = { other_income: 0, cash_expense: 0 };
  for (const entry of entries) {
    if (entry.voided_at || entry.kind === 'note') continue;
    // Amounts may arrive as numeric text from the database.
    totals[entry.kind] += Number(entry.amount_cop);
  }
  return totals;
}
