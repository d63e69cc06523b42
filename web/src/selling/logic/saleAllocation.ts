// Line discounts, the invoice discount and VAT of a sale, worked out per line in whole pesos.
// Prices include VAT: the VAT is extracted from the amount charged, never added to it.
import type { SaleDocumentType } from '../records/invoiceCartLine';
import type { SaleTotals } from '../records/sale';
import { halfUpDivide, scaledHalfUp } from './exactDecimals';
import { percentInHundredths, scaledAmountAfterDiscount } from './percent';
import { quantityInThousandths } from './saleQuantity';

/** The fields of a line that the arithmetic reads; an `InvoiceCartLine` is one. */
export interface SaleArithmeticLine {
  product: { taxRate: number };
  quantity: number;
  unitPriceCop: number;
  discountPercent: number;
}

export interface SaleLineBreakdown<Line extends SaleArithmeticLine = SaleArithmeticLine> {
  line: Line;
  grossTotalCop: number;
  lineDiscountCop: number;
  netBeforeInvoiceCop: number;
  invoiceDiscountCop: number;
  /** Amount without VAT. */
  subtotalCop: number;
  taxCop: number;
  /** Amount charged. */
  totalCop: number;
}

/** The VAT percent that applies: the product's on an electronic invoice, none on a remittance. */
export function effectiveTaxRate(documentType: SaleDocumentType, taxRate: number): number {
  return documentType === 'electronic' ? taxRate : 0;
}

/** price × quantity in thousandths of a peso, exactly. */
function grossInThousandths(line: Pick<SaleArithmeticLine, 'unitPriceCop' | 'quantity'>): bigint {
  return scaledHalfUp(line.unitPriceCop, 0) * quantityInThousandths(line.quantity);
}

/** The line's total before the invoice discount, as the cart and the draft preview show it (not rounded). */
export function cartLineTotal(line: Pick<SaleArithmeticLine, 'unitPriceCop' | 'quantity' | 'discountPercent'>): number {
  return scaledAmountAfterDiscount(grossInThousandths(line), 3, line.discountPercent);
}

interface AllocatedAmounts {
  grossTotalCop: bigint;
  lineDiscountCop: bigint;
  netBeforeInvoiceCop: bigint;
  invoiceDiscountCop: bigint;
  subtotalCop: bigint;
  taxCop: bigint;
  totalCop: bigint;
}

function lineGross(line: SaleArithmeticLine): bigint {
  return halfUpDivide(grossInThousandths(line), 1000n);
}

function lineNet(line: SaleArithmeticLine, gross: bigint): bigint {
  return gross - halfUpDivide(gross * percentInHundredths(line.discountPercent), 10_000n);
}

/**
 * Walks the lines in order with their whole-peso amounts; the one source of every total of a sale.
 * The line amounts are worked out twice (for the net sum, then per line) rather than kept in a list.
 */
function forEachAllocatedLine<Line extends SaleArithmeticLine>(
  lines: readonly Line[],
  documentType: SaleDocumentType,
  invoiceDiscountPercent: number,
  visit: (line: Line, amounts: AllocatedAmounts) => void,
): void {
  let netSum = 0n;
  for (const line of lines) netSum += lineNet(line, lineGross(line));
  const invoiceDiscount = halfUpDivide(netSum * percentInHundredths(invoiceDiscountPercent), 10_000n);
  const divisor = netSum === 0n ? 1n : netSum;
  let remaining = invoiceDiscount;
  lines.forEach((line, index) => {
    const gross = lineGross(line);
    const net = lineNet(line, gross);
    const proportional = halfUpDivide(invoiceDiscount * net, divisor);
    const share = index === lines.length - 1 ? remaining : proportional < remaining ? proportional : remaining;
    remaining -= share;
    const total = net - share;
    // subtotal = round(total × 100 / (100 + rate)), with the rate in hundredths of a percent.
    const rate = scaledHalfUp(effectiveTaxRate(documentType, line.product.taxRate), 2);
    const subtotal = halfUpDivide(total * 10_000n, 10_000n + rate);
    visit(line, {
      grossTotalCop: gross,
      lineDiscountCop: gross - net,
      netBeforeInvoiceCop: net,
      invoiceDiscountCop: share,
      subtotalCop: subtotal,
      taxCop: total - subtotal,
      totalCop: total,
    });
  });
}

/** Every line's amounts, in the order of the lines; invoiceDiscountPercent is 0 when not given. */
export function allocateSaleLines<Line extends SaleArithmeticLine>(
  lines: readonly Line[],
  documentType: SaleDocumentType,
  invoiceDiscountPercent = 0,
): SaleLineBreakdown<Line>[] {
  const breakdown: SaleLineBreakdown<Line>[] = [];
  forEachAllocatedLine(lines, documentType, invoiceDiscountPercent, (line, amounts) => {
    breakdown.push({
      line,
      grossTotalCop: Number(amounts.grossTotalCop),
      lineDiscountCop: Number(amounts.lineDiscountCop),
      netBeforeInvoiceCop: Number(amounts.netBeforeInvoiceCop),
      invoiceDiscountCop: Number(amounts.invoiceDiscountCop),
      subtotalCop: Number(amounts.subtotalCop),
      taxCop: Number(amounts.taxCop),
      totalCop: Number(amounts.totalCop),
    });
  });
  return breakdown;
}

/** The sums over all lines; an empty sale gives zeros. */
export function computeSaleTotals(
  lines: readonly SaleArithmeticLine[],
  documentType: SaleDocumentType,
  invoiceDiscountPercent = 0,
): SaleTotals {
  let gross = 0n;
  let lineDiscount = 0n;
  let invoiceDiscount = 0n;
  let subtotal = 0n;
  let tax = 0n;
  let total = 0n;
  forEachAllocatedLine(lines, documentType, invoiceDiscountPercent, (_line, amounts) => {
    gross += amounts.grossTotalCop;
    lineDiscount += amounts.lineDiscountCop;
    invoiceDiscount += amounts.invoiceDiscountCop;
    subtotal += amounts.subtotalCop;
    tax += amounts.taxCop;
    total += amounts.totalCop;
  });
  return {
    grossTotalCop: Number(gross),
    lineDiscountCop: Number(lineDiscount),
    invoiceDiscountCop: Number(invoiceDiscount),
    totalDiscountCop: Number(lineDiscount + invoiceDiscount),
    subtotalCop: Number(subtotal),
    taxCop: Number(tax),
    totalCop: Number(total),
  };
}
