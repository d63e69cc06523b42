// The shift journal as the cash register page places it.
export type { CashJournalEntry, CashJournalKind, JournalTotals } from './journalRecords';
export { journalTotals } from './journalTotals';
export { ShiftJournalFeed, type ShiftJournal } from './ShiftJournalFeed';
export { ShiftJournalPanel } from './ShiftJournalPanel';
export { saveCashTurnNote, voidCashTurnNote } from './cashTurnNoteWrites';
