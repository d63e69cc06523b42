// What the purchases summary shows of a server answer: only the period asked for, and its sums.
import type { Purchase } from '../records/purchase';

export interface PurchasePeriod {
  from: string;
  to: string;
}

/** The first day of today's month to today. */
export function currentMonthPeriod(today: string): PurchasePeriod {
  return { from: `${today.slice(0, 8)}01`, to: today };
}

/** Dates are YYYY-MM-DD, so text order is date order; the server's own filter is not relied on. */
export function purchasesInPeriod(purchases: readonly Purchase[], period: PurchasePeriod): Purchase[] {
  return purchases.filter((purchase) => purchase.invoiceDate >= period.from && purchase.invoiceDate <= period.to);
}

export interface PurchaseFigures {
  grossTotalCop: number;
  taxCop: number;
  withholdingCop: number;
  count: number;
}

export function purchaseFigures(purchases: readonly Purchase[]): PurchaseFigures {
  return purchases.reduce<PurchaseFigures>(
    (sums, purchase) => ({
      grossTotalCop: sums.grossTotalCop + purchase.grossTotalCop,
      taxCop: sums.taxCop + purchase.taxCop,
      withholdingCop: sums.withholdingCop + purchase.totalWithholdingCop,
      count: sums.count + 1,
    }),
    { grossTotalCop: 0, taxCop: 0, withholdingCop: 0, count: 0 },
  );
}
