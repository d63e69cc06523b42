// What an order line will roughly cost. The sale screen prices the order again when it is
// invoiced; here the line is rounded once, on exact decimals, so 1 × 1,050 at 33 % is 704.
import { halfUpDivide, scaledHalfUp } from '../../logic/exactDecimals';
import { percentInHundredths } from '../../logic/percent';
import { quantityInThousandths } from '../../logic/saleQuantity';
import type { DeliveryOrderLine } from '../records/deliveryOrder';

type EstimatedLine = Pick<DeliveryOrderLine, 'quantity' | 'unitPriceCop' | 'discountPercent'>;

// Thousandths of a unit × hundredths of a percent of what is left after the discount.
const estimateScale = 1000n * 10_000n;

/** round(quantity × unitPriceCop × (1 − discountPercent / 100)), halves up. */
export function orderLineEstimate(line: EstimatedLine): number {
  const kept = 10_000n - percentInHundredths(line.discountPercent);
  const exact = quantityInThousandths(line.quantity) * scaledHalfUp(line.unitPriceCop, 0) * kept;
  return Number(halfUpDivide(exact, estimateScale));
}

/** "Total estimado": the sum of the line estimates. */
export function orderEstimatedTotal(lines: readonly EstimatedLine[]): number {
  return lines.reduce((total, line) => total + orderLineEstimate(line), 0);
}
