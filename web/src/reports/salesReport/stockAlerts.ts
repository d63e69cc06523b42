import type { SalesReportStockProduct } from './salesReportRecords';

type StockAlertStatus = 'out' | 'low';

export interface StockAlert {
  product: SalesReportStockProduct;
  status: StockAlertStatus;
}

/** Products out of stock first, then those above 0 but under their minimum, each group in catalogue order. */
export function stockAlerts(products: readonly SalesReportStockProduct[]): StockAlert[] {
  const out: StockAlert[] = [];
  const low: StockAlert[] = [];
  for (const product of products) {
    if (product.stock <= 0) out.push({ product, status: 'out' });
    else if (product.stock < product.lowStockThreshold) low.push({ product, status: 'low' });
  }
  return [...out, ...low];
}
