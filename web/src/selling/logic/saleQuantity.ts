import { scaledHalfUp } from './exactDecimals';

const smallestQuantity = 0.001;
const largestQuantity = 999_999.999;

/** A quantity the sale accepts: 0.001 to 999,999.999 with at most three decimals. */
export function isValidSaleQuantity(quantity: number): boolean {
  if (!Number.isFinite(quantity) || quantity < smallestQuantity || quantity > largestQuantity) return false;
  const thousandfold = quantity * 1000;
  return Math.abs(thousandfold - Math.round(thousandfold)) < 0.0000001;
}

/** A quantity in exact thousandths of a unit. */
export function quantityInThousandths(quantity: number): bigint {
  return scaledHalfUp(quantity, 3);
}
