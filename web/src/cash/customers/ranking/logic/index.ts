// The pure rules of the customers ranking and history.
export { isGenericCustomer } from './isGenericCustomer';
export { addHistoricalPurchases, historicalPurchaseTotals, type HistoricalPurchases } from './historicalPurchases';
export { overdueCustomerIds, rankingBehaviors } from './rankingInputs';
export { rankCustomers, type RankedCustomer } from './rankCustomers';
export { searchRankedCustomers } from './searchRankedCustomers';
export { headlineFigures, type HeadlineFigures } from './headlineFigures';
export { customerHistoryFigures } from './customerHistoryFigures';
export { favouriteProducts, type FavouriteProduct } from './favouriteProducts';
export { customerStanding, paymentBehaviorAdvice } from './paymentStanding';
export { formatReceiptDate } from './formatReceiptDate';
export { customerEditForm } from './customerEditForm';
