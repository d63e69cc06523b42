// The parts of a sale document worked out from its input, apart from how they are drawn.
import { bogotaCalendarParts } from '../../core/dates/calendarParts';
import { mediumDateTimeText } from '../../core/dates/spanishDateTexts';
import { formatCop } from '../../core/money/copFormat';
import { formatDecimal, formatPercent } from '../../core/numbers/decimalText';
import { formatTaxId } from '../../core/theme/formatTaxId';
import type { BillingProfile } from '../../settings';
import { allocateSaleLines, effectiveTaxRate } from '../logic/saleAllocation';
import type { SaleDocumentType } from '../records/invoiceCartLine';
import type { Sale, SalePayment } from '../records/sale';
import type { SaleDocumentLine } from './saleDocumentInput';
import { saleDocumentTexts as texts } from './saleDocumentTexts';

const separator = ' · ';
const percentFractionDigits = 2;

function isBlank(value: string | null | undefined): boolean {
  return (value ?? '').trim() === '';
}

/** The given parts that hold text, joined by " · ". */
export function joinPresent(parts: ReadonlyArray<string | null | undefined>): string {
  return parts.filter((part): part is string => !isBlank(part)).join(separator);
}

export function formatDocumentPercent(value: number): string {
  return formatPercent(value, percentFractionDigits);
}

export function formatSoldAt(soldAt: string): string {
  return mediumDateTimeText(bogotaCalendarParts(new Date(soldAt)));
}

export interface LegalWarning {
  text: string;
  /** An electronic invoice whose numbering authorization or tax id is not on the profile. */
  incomplete: boolean;
}

export function legalWarning(invoiceType: SaleDocumentType, profile: BillingProfile): LegalWarning {
  if (invoiceType === 'remittance') return { text: texts.remittanceWarning, incomplete: false };
  const missing = [profile.invoiceResolutionNumber, profile.invoiceAuthorizationFrom, profile.invoiceAuthorizationTo, profile.taxId].some(isBlank);
  return { text: texts.electronicWarning, incomplete: missing };
}

/** The printed issuer: the name shown first (in bold), then the lines under it. */
export function issuerLines(profile: BillingProfile): { name: string; lines: string[] } {
  const hasTradeName = !isBlank(profile.tradeName);
  const lines = [
    hasTradeName ? profile.businessName : '',
    formatTaxId(profile.taxId, profile.verificationDigit),
    joinPresent([profile.address, profile.city, profile.department]),
    joinPresent([profile.phone, profile.email]),
    profile.website,
    profile.socialMedia,
    profile.taxResponsibilities,
  ];
  return { name: hasTradeName ? profile.tradeName : profile.businessName, lines: lines.filter((line) => !isBlank(line)) };
}

/** "Con saldo a crédito" when any part of the sale is left on the customer's account. */
export function paymentKind(sale: Pick<Sale, 'creditPrincipalCop' | 'payments'>): string {
  const onCredit = (sale.creditPrincipalCop ?? 0) > 0 || sale.payments.some((payment) => payment.isCredit);
  return onCredit ? texts.creditKind : texts.cashKind;
}

export function printedPaymentLine(payment: SalePayment): string {
  let line = texts.paymentAmount(payment.paymentMethodName, formatCop(payment.amountCop));
  if (!isBlank(payment.destination)) line += texts.paymentDestination(payment.destination!);
  if (!isBlank(payment.reference)) line += texts.paymentReference(payment.reference!);
  if (payment.isCredit) line += texts.paymentOnAccount;
  return line;
}

export interface VatSummaryRow {
  rate: number;
  baseCop: number;
  taxCop: number;
}

/** One row per VAT rate in the order the rates first appear, from the allocated line amounts. */
export function vatSummaryRows(lines: readonly SaleDocumentLine[], invoiceType: SaleDocumentType, invoiceDiscountPercent: number): VatSummaryRow[] {
  const rows = new Map<number, VatSummaryRow>();
  for (const allocated of allocateSaleLines(lines, invoiceType, invoiceDiscountPercent)) {
    const rate = effectiveTaxRate(invoiceType, allocated.line.product.taxRate);
    const row = rows.get(rate) ?? { rate, baseCop: 0, taxCop: 0 };
    row.baseCop += allocated.subtotalCop;
    row.taxCop += allocated.taxCop;
    rows.set(rate, row);
  }
  return [...rows.values()];
}

export function vatSummaryText(row: VatSummaryRow): string {
  return texts.vatRow(formatDecimal(row.rate, percentFractionDigits), formatCop(row.baseCop), formatCop(row.taxCop));
}

/** The numbering lines of the electronic status block; missing authorization values read "pendiente". */
export function numberingLines(profile: BillingProfile): { resolution: string; range: string } {
  const resolution = isBlank(profile.invoiceResolutionNumber)
    ? texts.numberingPending
    : texts.resolution(profile.invoiceResolutionNumber, isBlank(profile.invoiceAuthorizationDate) ? texts.datePending : profile.invoiceAuthorizationDate);
  const orPending = (value: string) => (isBlank(value) ? texts.pending : value);
  const range = texts.numberingRange(
    profile.electronicPrefix,
    String(profile.invoiceRangeFrom),
    String(profile.invoiceRangeTo),
    orPending(profile.invoiceAuthorizationFrom),
    orPending(profile.invoiceAuthorizationTo),
  );
  return { resolution, range };
}
