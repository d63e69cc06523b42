// The arithmetic of a purchase in whole numbers, as the purchase page computes
// it: quantities in thousandths of a unit and rates in thousandths of a
// percent, so 0.7 units at $ 90 come to exactly $ 63 and every VAT and
// withholding is one rounding, halves up, of an exact value.

// numerator / denominator of BigInts, halves up, as a Number.
export const halfUp = (numerator, denominator) => Number((numerator + denominator / 2n) / denominator);

// A percentage (0 to 100, up to 3 decimals) in thousandths, or null.
export function rateThousandths(percentage) {
  if (typeof percentage !== 'number' || !Number.isFinite(percentage) || percentage < 0 || percentage > 100) return null;
  const thousandths = Math.round(percentage * 1000);
  return Math.abs(percentage * 1000 - thousandths) > 0.00001 ? null : thousandths;
}

// line: { thousandths, unitCostBeforeTaxCop, taxRateThousandths } (the rate 0 when VAT does not apply).
export function lineAmounts({ thousandths, unitCostBeforeTaxCop, taxRateThousandths }) {
  const exact = BigInt(thousandths) * BigInt(unitCostBeforeTaxCop);
  const subtotalCop = halfUp(exact, 1000n);
  const taxCop = halfUp(exact * BigInt(taxRateThousandths), 100_000_000n);
  return { exactSubtotal: exact, subtotalCop, taxCop, totalCop: subtotalCop + taxCop };
}

export function withholdingValueCop(baseCop, percentageThousandths) {
  return halfUp(BigInt(baseCop) * BigInt(percentageThousandths), 100_000n);
}

// The purchase's totals; subtotalCop is null when the lines do not add up to whole pesos.
export function purchaseTotals(lines, withholdings) {
  const exactSubtotal = lines.reduce((sum, line) => sum + lineAmounts(line).exactSubtotal, 0n);
  const subtotalCop = exactSubtotal % 1000n === 0n ? Number(exactSubtotal / 1000n) : null;
  const taxCop = lines.reduce((sum, line) => sum + lineAmounts(line).taxCop, 0);
  const totalWithholdingCop = withholdings.reduce((sum, entry) => sum + withholdingValueCop(entry.baseCop, entry.percentageThousandths), 0);
  const grossTotalCop = (subtotalCop ?? 0) + taxCop;
  return { subtotalCop, taxCop, grossTotalCop, totalWithholdingCop, netPayableCop: Math.max(0, grossTotalCop - totalWithholdingCop) };
}
