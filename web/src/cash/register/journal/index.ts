// The shift journal as the cash register page places it.
export { ShiftJournalFeed } from './ShiftJournalFeed';
export { ShiftJournalPanel } from './ShiftJournalPanel';
