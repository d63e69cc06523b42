import { isCancelledSale } from '../salesRecords';
import type { SalesReportSale } from './salesReportRecords';

export interface SoldProduct {
  productId: string;
  name: string;
  /** Rounded to 3 decimals. */
  quantity: number;
  valueCop: number;
}

const spanishOrder = new Intl.Collator('es');

/** The products of the valid sales, most sold first: by quantity, then value, then name. */
export function rankSoldProducts(sales: readonly Pick<SalesReportSale, 'status' | 'lines'>[]): SoldProduct[] {
  const byProduct = new Map<string, SoldProduct>();
  for (const sale of sales) {
    if (isCancelledSale(sale)) continue;
    for (const line of sale.lines) {
      const product = byProduct.get(line.productId);
      if (product) {
        product.quantity += line.quantity;
        product.valueCop += line.lineTotalCop;
      } else {
        byProduct.set(line.productId, { productId: line.productId, name: line.productName, quantity: line.quantity, valueCop: line.lineTotalCop });
      }
    }
  }
  const ranked = [...byProduct.values()];
  for (const product of ranked) product.quantity = Math.round(product.quantity * 1000) / 1000;
  return ranked.sort(
    (left, right) => right.quantity - left.quantity || right.valueCop - left.valueCop || spanishOrder.compare(left.name, right.name),
  );
}
