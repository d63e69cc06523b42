import type { CashSalesSummary } from '../../../core/records/cashRecords';

/** The net sale: the server's when it sends one, else the total less returns. */
export function netSalesCop(sales: CashSalesSummary): number {
  return sales.netSalesCop ?? sales.totalSalesCop - (sales.returnsCop ?? 0);
}
