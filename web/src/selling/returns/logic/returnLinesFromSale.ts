import type { Product } from '../../../inventory';
import type { Sale, SaleLine } from '../../records/sale';
import type { ReturnDraftLine } from '../salesReturnRecords';
import { halfUpDivide, scaledHalfUp, fromScaled } from '../../logic/exactDecimals';

interface SoldProduct {
  first: SaleLine;
  soldThousandths: bigint;
  chargedCop: number;
}

/** A product no longer in the catalogue, made from what the sale recorded of it. */
function productFromSaleLine(line: SaleLine): Product {
  return {
    id: line.productId,
    name: line.productName,
    reference: line.productReference,
    barcode: line.barcode,
    taxRate: line.taxRate,
    salePriceCop: line.unitPriceCop,
    costPriceCop: line.unitCostCop ?? 0,
    stock: 0,
    locationStock: {},
    priceLists: [],
    lowStockThreshold: 0,
  };
}

function soldProducts(sale: Sale): Map<string, SoldProduct> {
  const sold = new Map<string, SoldProduct>();
  for (const line of sale.lines) {
    const entry = sold.get(line.productId) ?? { first: line, soldThousandths: 0n, chargedCop: 0 };
    entry.soldThousandths += scaledHalfUp(line.quantity, 3);
    entry.chargedCop += line.lineTotalCop;
    sold.set(line.productId, entry);
  }
  return sold;
}

function returnedOf(sale: Sale, productId: string): { thousandths: bigint; totalCop: number } {
  let thousandths = 0n;
  let totalCop = 0;
  for (const line of sale.returnedLines ?? []) {
    if (line.productId !== productId) continue;
    thousandths += scaledHalfUp(line.quantity, 3);
    totalCop += line.totalCop;
  }
  return { thousandths, totalCop };
}

/**
 * The lines a return from `sale` starts with: one per product, quantity 0, valued at the average
 * actually charged per unit (after discounts, VAT included).
 */
export function returnLinesFromSale(sale: Sale, products: readonly Product[]): ReturnDraftLine[] {
  return [...soldProducts(sale)].map(([productId, { first, soldThousandths, chargedCop }]) => {
    const unitValueCop = soldThousandths > 0n ? Number(halfUpDivide(BigInt(chargedCop) * 1000n, soldThousandths)) : 0;
    const returned = returnedOf(sale, productId);
    const left = soldThousandths - returned.thousandths;
    return {
      product: products.find((product) => product.id === productId) ?? productFromSaleLine(first),
      quantity: 0,
      unitValueCop,
      soldQuantity: fromScaled(soldThousandths, 3),
      ...(left > 0n ? { remaining: { quantity: fromScaled(left, 3), amountCop: chargedCop - returned.totalCop, unitValueCop } } : {}),
    };
  });
}
