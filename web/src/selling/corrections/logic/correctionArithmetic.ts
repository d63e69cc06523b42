// A correction's amounts in whole pesos. Unlike the sale screen, the gross of each line is rounded
// first and the discounts are taken from it; every rounding is half up on the exact decimal values
// (0.57 units at 1,250 is 712.5, so 713, where floating-point multiplication gives 712.4999…).
import { halfUpDivide, scaledHalfUp } from '../../logic/exactDecimals';
import { scaledPercentOf } from '../../logic/percent';
import { quantityInThousandths } from '../../logic/saleQuantity';

export interface CorrectionAmountLine {
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
}

export interface CorrectionTotals {
  /** The lines' amounts before any discount. */
  gross: number;
  /** The lines' amounts after their own discounts. */
  netSum: number;
  /** netSum less the sale's invoice discount. */
  total: number;
  /** gross − total: both discounts together. */
  discount: number;
}

function grossUnits(line: CorrectionAmountLine): bigint {
  return halfUpDivide(quantityInThousandths(line.quantity) * scaledHalfUp(line.unitPriceCop, 0), 1000n);
}

function afterDiscount(amount: bigint, percent: number): bigint {
  return amount - scaledPercentOf(amount, 0, percent);
}

function netUnits(line: CorrectionAmountLine): bigint {
  return afterDiscount(grossUnits(line), line.discountPercent);
}

/** round(quantity × unitPriceCop). */
export function correctionLineGross(line: CorrectionAmountLine): number {
  return Number(grossUnits(line));
}

/** gross − round(gross × discountPercent / 100). */
export function correctionLineNet(line: CorrectionAmountLine): number {
  return Number(netUnits(line));
}

export function correctionTotals(lines: readonly CorrectionAmountLine[], invoiceDiscountPercent: number): CorrectionTotals {
  let gross = 0n;
  let netSum = 0n;
  for (const line of lines) {
    gross += grossUnits(line);
    netSum += netUnits(line);
  }
  const total = afterDiscount(netSum, invoiceDiscountPercent);
  return { gross: Number(gross), netSum: Number(netSum), total: Number(total), discount: Number(gross - total) };
}
