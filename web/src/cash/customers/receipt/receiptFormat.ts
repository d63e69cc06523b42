import { bogotaCalendarParts } from '../../../core/dates/calendarParts';
import { mediumDateTimeText } from '../../../core/dates/spanishDateTexts';
import type { BillingProfile } from '../../../core/records/billingProfile';
import type { PortfolioPayment } from '../portfolioRecords';
import { receiptTexts as texts } from './receiptTexts';

const voidedStatus = 'voided';

/** A receipt's date and time as Colombia reads it; empty when there is none or it is unreadable. */
export function formatReceiptDateTime(value: string | null | undefined): string {
  if (!value) return '';
  const instant = new Date(value);
  return Number.isNaN(instant.getTime()) ? '' : mediumDateTimeText(bogotaCalendarParts(instant));
}

/** How an allocation met its invoice's due date; without a known timing it was only applied oldest first. */
export function allocationTimingLabel(timing: string | null | undefined): string {
  return (timing && Object.hasOwn(texts.timing, timing) ? texts.timing[timing] : undefined) ?? texts.fifoTiming;
}

export function isVoidedPayment(payment: Pick<PortfolioPayment, 'status'>): boolean {
  return payment.status === voidedStatus;
}

/** The number printed on the receipt: its own, else the start of its id while the server has not numbered it. */
export function printedReceiptNumber(payment: Pick<PortfolioPayment, 'id' | 'receiptNumber'>): string {
  return payment.receiptNumber || payment.id.slice(0, 8);
}

function present(value: string | null | undefined): string | null {
  const text = (value ?? '').trim();
  return text === '' ? null : text;
}

export function receiptBusinessName(profile: BillingProfile | null | undefined): string {
  return present(profile?.tradeName) ?? present(profile?.businessName) ?? texts.defaultBusinessName;
}

/** The address under the business: the billing address, else the branch where the money came in. */
export function receiptAddress(profile: BillingProfile | null | undefined, branchName: string): string {
  return present(profile?.address) ?? branchName;
}

export function voidedByName(payment: Pick<PortfolioPayment, 'voidedBy' | 'voidedByName'>): string {
  return present(payment.voidedByName) ?? present(payment.voidedBy) ?? texts.defaultVoidedBy;
}

/** What the customer still owes after this payment; an unknown balance counts as settled. */
export function remainingAfter(payment: Pick<PortfolioPayment, 'remainingBalanceAfterCop'>): number {
  return payment.remainingBalanceAfterCop ?? 0;
}
