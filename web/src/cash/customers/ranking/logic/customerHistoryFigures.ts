import type { Customer } from '../../../customerRecord';
import { laterTimestamp, type HistoricalPurchases } from './historicalPurchases';
import { daysSincePurchase } from './rankCustomers';

export interface CustomerHistoryFigures {
  purchases: number;
  valueCop: number;
  lastPurchaseAt?: string;
  averageCop: number;
  daysSince?: number;
}

/** The history's figures: the page's own record plus what was bought before this system. */
export function customerHistoryFigures(customer: Customer, historical: HistoricalPurchases | undefined, now: number = Date.now()): CustomerHistoryFigures {
  const purchases = customer.purchaseCount + (historical?.count ?? 0);
  const valueCop = customer.totalPurchasesCop + (historical?.totalCop ?? 0);
  const lastPurchaseAt = laterTimestamp(customer.lastPurchaseAt, historical?.lastPurchaseAt);
  return {
    purchases,
    valueCop,
    lastPurchaseAt,
    averageCop: purchases > 0 ? Math.round(valueCop / purchases) : 0,
    daysSince: daysSincePurchase(lastPurchaseAt, now),
  };
}
