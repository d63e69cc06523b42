// The totals of the purchase form, recomputed on every change. Amounts are summed in millionths
// of a peso (thousandths of a unit times thousandths of a peso), so the subtotal is exact and each
// line's VAT is the half-up rounding of an exact value.
import type { PurchaseLineDraft } from '../records/purchase';
import type { PurchaseWithholding } from '../records/withholding';
import { roundHalfUp, thousandths, toNumber } from './exactAmounts';
import { totalWithheldCop } from './withholdings';

export interface PurchaseTotals {
  /** Not rounded: fractional quantities may leave a fraction of a peso. */
  subtotalCop: number;
  taxCop: number;
  withholdingCop: number;
  grossCop: number;
  /** "Neto a pagar": never below 0. */
  netCop: number;
}

const millionths = 1_000_000n;
// Thousandths of a unit × thousandths of a peso × thousandths of a percent, and the percent's 100.
const taxDenominator = 100_000_000_000n;

type CostedLine = Pick<PurchaseLineDraft, 'quantity' | 'unitCostBeforeTaxCop' | 'taxApplies' | 'taxRate'>;

const lineAmount = (line: CostedLine): bigint => thousandths(line.quantity) * thousandths(line.unitCostBeforeTaxCop);

function lineTaxCop(line: CostedLine): number {
  if (!line.taxApplies || !(line.taxRate > 0)) return 0;
  return roundHalfUp(lineAmount(line) * thousandths(line.taxRate), taxDenominator);
}

/** quantity × cost × (1 + rate / 100 when VAT applies), rounded as the table shows it. */
export function lineTotalCop(line: CostedLine): number {
  const rate = line.taxApplies && line.taxRate > 0 ? thousandths(line.taxRate) : 0n;
  return roundHalfUp(lineAmount(line) * (100_000n + rate), taxDenominator);
}

export function purchaseTotals(lines: readonly CostedLine[], withholdings: readonly PurchaseWithholding[]): PurchaseTotals {
  const subtotal = lines.reduce((sum, line) => sum + lineAmount(line), 0n);
  const taxCop = lines.reduce((sum, line) => sum + lineTaxCop(line), 0);
  const withholdingCop = totalWithheldCop(withholdings);
  const gross = subtotal + BigInt(taxCop) * millionths;
  const net = gross - BigInt(withholdingCop) * millionths;
  return {
    subtotalCop: toNumber(subtotal, millionths),
    taxCop,
    withholdingCop,
    grossCop: toNumber(gross, millionths),
    netCop: net > 0n ? toNumber(net, millionths) : 0,
  };
}

/** The units a purchase adds, summed exactly (0.1 + 0.2 is 0.3). */
export function sumQuantities(quantities: readonly number[]): number {
  return toNumber(
    quantities.reduce((sum, quantity) => sum + thousandths(quantity), 0n),
    1000n,
  );
}
