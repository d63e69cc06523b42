// The pure rules of the portfolio view that the view itself uses; the payment dialog takes its own
// rules from their files.
export { mergeLegacyPortfolio } from './mergeLegacyPortfolio';
export { refreshReceivableStatuses } from './refreshReceivableStatuses';
export { receivableFilters, visibleReceivables, type ReceivableFilter } from './visibleReceivables';
export { paymentBehaviorSummary } from './paymentBehaviorSummary';
