// What the rest of cash and customer accounts uses of advances: its cards.
export { AdvanceHistory } from './AdvanceHistory';
export { ShiftAdvancesCard, type ShiftAdvancesCardProps } from './ShiftAdvancesCard';
