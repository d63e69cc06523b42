import { halfUpDivide, scaledHalfUp } from '../../logic/exactDecimals';
import type { ReturnDraftLine } from '../salesReturnRecords';

/** Thousandths of a quantity, exactly as typed, so that 3 decimals compare without float noise. */
function thousandths(quantity: number): bigint {
  return scaledHalfUp(quantity, 3);
}

/**
 * What one line gives back. Taking the whole remaining part of an invoice's product at the proposed
 * value returns what that product was charged minus what earlier returns gave back: the average per
 * unit alone would lose the rounding (3 units charged 10.000 are not 3 × 3.333). Any other line is
 * round(quantity × unitValueCop).
 */
export function returnLineTotal(line: Pick<ReturnDraftLine, 'quantity' | 'unitValueCop' | 'remaining'>): number {
  const quantity = thousandths(line.quantity);
  if (quantity <= 0n) return 0;
  const remaining = line.remaining;
  if (remaining && quantity === thousandths(remaining.quantity) && line.unitValueCop === remaining.unitValueCop) {
    return remaining.amountCop;
  }
  return Number(halfUpDivide(quantity * BigInt(Math.max(0, Math.trunc(line.unitValueCop))), 1000n));
}

export function isReturned(line: Pick<ReturnDraftLine, 'quantity'>): boolean {
  return thousandths(line.quantity) > 0n;
}

/** The summary of the lines: how many give something back and the total of all of them. */
export function returnSummary(lines: readonly ReturnDraftLine[]): { count: number; totalCop: number } {
  return {
    count: lines.filter(isReturned).length,
    totalCop: lines.reduce((sum, line) => sum + returnLineTotal(line), 0),
  };
}
