// What the rest of cash and customer accounts uses of advances: the cards and their reads.
export { AdvanceHistory, type AdvanceHistoryProps } from './AdvanceHistory';
export { ShiftAdvancesCard, type ShiftAdvancesCardProps } from './ShiftAdvancesCard';
export { loadAdvanceLedger } from './loadAdvanceLedger';
export { allocateAdvanceReceipts } from './allocateAdvanceReceipts';
export { summarizeAdvanceCash, type AdvanceCashScope } from './summarizeAdvanceCash';
export type { AdvanceCashSummary, AdvanceLedgerMovement, AdvanceReceiptAllocation } from './advanceLedgerRecords';
