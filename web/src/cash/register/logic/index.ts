// The register page's pure logic: counts, typed money, closing figures and the state table.
export {
  billDenominations,
  coinDenominations,
  countedCashFromCounts,
  denominationLabel,
  denominationValue,
  emptyCashCounts,
  isCoinKey,
} from './denominations';
export { commitDenominationTotal, countFromTyped, stepCount, totalFieldDigits } from './countEdits';
export { adjustmentLineFrom, wholePesosFromTyped } from './typedMoney';
export {
  closeRequestFrom,
  closingFigures,
  openingDifferenceCop,
  type ClosingFigures,
  type ClosingInput,
} from './closingFigures';
export { openRequestFrom } from './openingRequest';
export { formatSignedCop } from './signedCop';
export { bogotaToday, isPendingShift } from './pendingShift';
export { netSalesCop } from './salesSummary';
export { registerScreen } from './registerScreen';
