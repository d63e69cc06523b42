// The amounts of a sale in whole pesos, worked out here independently of the
// web application so that its tests compare two implementations. Prices carry
// VAT: it is extracted from the amount charged. Every rounding is half up, done
// on whole numbers so that no binary fraction tips a half the wrong way.

// round(numerator / denominator) for non-negative whole numbers, halves up.
function divideHalfUp(numerator, denominator) {
  const n = BigInt(numerator);
  const d = BigInt(denominator);
  return Number((2n * n + d) / (2n * d));
}

const hundredths = (percent) => Math.round(percent * 100);

export const percentOf = (amount, percent) => divideHalfUp(amount * hundredths(percent), 10_000);

// The part of an amount charged with VAT included that is VAT, at a rate in percent.
export const taxIncludedIn = (totalCop, rate) => totalCop - divideHalfUp(totalCop * 10_000, 10_000 + hundredths(rate));

export const effectiveTaxRate = (documentType, taxRate) => (documentType === 'electronic' ? taxRate : 0);

// lines: { unitPriceCop, thousandths (the quantity), discountPercent, taxRate }.
// Answers one breakdown per line, in order, and the sums.
export function allocateSale(lines, documentType, invoiceDiscountPercent) {
  const nets = lines.map((line) => {
    const grossTotalCop = divideHalfUp(line.unitPriceCop * line.thousandths, 1000);
    const lineDiscountCop = percentOf(grossTotalCop, line.discountPercent);
    return { grossTotalCop, lineDiscountCop, netBeforeInvoiceCop: grossTotalCop - lineDiscountCop };
  });
  const netSum = nets.reduce((sum, line) => sum + line.netBeforeInvoiceCop, 0);
  const invoiceDiscount = percentOf(netSum, invoiceDiscountPercent);
  let remaining = invoiceDiscount;
  const breakdown = nets.map((net, index) => {
    const last = index === nets.length - 1;
    const share = last ? remaining : Math.min(remaining, divideHalfUp(invoiceDiscount * net.netBeforeInvoiceCop, netSum || 1));
    remaining -= share;
    const totalCop = net.netBeforeInvoiceCop - share;
    const rate = effectiveTaxRate(documentType, lines[index].taxRate);
    const taxCop = taxIncludedIn(totalCop, rate);
    return { ...net, invoiceDiscountCop: share, taxRate: rate, subtotalCop: totalCop - taxCop, taxCop, totalCop };
  });
  const sum = (key) => breakdown.reduce((total, line) => total + line[key], 0);
  const totals = {
    grossTotalCop: sum('grossTotalCop'),
    lineDiscountCop: sum('lineDiscountCop'),
    invoiceDiscountCop: sum('invoiceDiscountCop'),
    totalDiscountCop: sum('lineDiscountCop') + sum('invoiceDiscountCop'),
    subtotalCop: sum('subtotalCop'),
    taxCop: sum('taxCop'),
    totalCop: sum('totalCop'),
  };
  return { lines: breakdown, totals };
}
