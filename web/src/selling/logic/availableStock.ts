// Stock the sale can still take from the chosen bodega, worked out in exact thousandths so that
// 2.5 units with 2 in the cart offer 0.5, not 0.4999….
import type { InvoiceCartLine } from '../records/invoiceCartLine';
import type { Product } from '../../inventory';
import { fromScaled } from './exactDecimals';
import { quantityInThousandths } from './saleQuantity';

/** Below this excess a quantity still counts as within the stock. */
const stockTolerance = 0.000000001;

function stockInThousandths(product: Pick<Product, 'locationStock'>, locationId: string): bigint {
  return quantityInThousandths(product.locationStock[locationId] ?? 0);
}

function remaining(stock: bigint, taken: bigint): number {
  return stock > taken ? fromScaled(stock - taken, 3) : 0;
}

/** The bodega's stock of the product less the cart lines of that product (all but exceptLineId), never below 0. */
export function availableStock(
  product: Pick<Product, 'id' | 'locationStock'>,
  locationId: string,
  lines: readonly Pick<InvoiceCartLine, 'lineId' | 'product' | 'quantity'>[],
  exceptLineId?: string,
): number {
  let taken = 0n;
  for (const line of lines) {
    if (line.product.id === product.id && line.lineId !== exceptLineId) taken += quantityInThousandths(line.quantity);
  }
  return remaining(stockInThousandths(product, locationId), taken);
}

/** Available stock of any product for one bodega and cart, with the cart summed once (for result lists). */
export function availableStockReader(
  locationId: string,
  lines: readonly Pick<InvoiceCartLine, 'product' | 'quantity'>[],
): (product: Pick<Product, 'id' | 'locationStock'>) => number {
  const taken = new Map<string, bigint>();
  for (const line of lines) {
    taken.set(line.product.id, (taken.get(line.product.id) ?? 0n) + quantityInThousandths(line.quantity));
  }
  return (product) => remaining(stockInThousandths(product, locationId), taken.get(product.id) ?? 0n);
}

/** A valid quantity is within the stock when it exceeds it by less than the tolerance. */
export function isWithinStock(quantity: number, available: number): boolean {
  return quantity <= available + stockTolerance;
}
