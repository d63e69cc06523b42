import type { Customer } from '../../../customerRecord';
import { isGenericCustomer } from './isGenericCustomer';
import { daysSincePurchase, type RankedCustomer } from './rankCustomers';

const comeBackDays = 30;

export interface HeadlineFigures {
  /** The first of the ranking; absent when there is no customer. */
  top?: { name: string; totalPurchasesCop: number };
  /** Purchases of all customers over those who bought at least once. */
  averageValueCop: number;
  returningCount: number;
  /** Whole percent of all customers; absent when there is none. */
  returningPercent?: number;
  comebackCount: number;
}

/** The four figures over the page's customers, the generic one left out. */
export function headlineFigures(customers: readonly Customer[], ranked: readonly RankedCustomer[], now: number = Date.now()): HeadlineFigures {
  const known = customers.filter((customer) => !isGenericCustomer(customer));
  const first = ranked.find((row) => !row.isGeneric);
  const buyers = known.filter((customer) => customer.purchaseCount > 0);
  const total = known.reduce((sum, customer) => sum + customer.totalPurchasesCop, 0);
  const returningCount = known.filter((customer) => customer.purchaseCount >= 2).length;
  const comebackCount = buyers.filter((customer) => (daysSincePurchase(customer.lastPurchaseAt, now) ?? -1) >= comeBackDays).length;
  return {
    top: first && { name: first.customer.name, totalPurchasesCop: first.customer.totalPurchasesCop },
    averageValueCop: buyers.length > 0 ? Math.round(total / buyers.length) : 0,
    returningCount,
    returningPercent: known.length > 0 ? Math.round((returningCount / known.length) * 100) : undefined,
    comebackCount,
  };
}
