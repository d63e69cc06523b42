// The parts of the purchase receipt that are worked out from the saved purchase.
import { bogotaCalendarParts } from '../../core/dates/calendarParts';
import { mediumDateTimeText } from '../../core/dates/spanishDateTexts';
import { formatPurchaseCop } from '../logic/purchaseText';
import { withholdingLabel } from '../logic/withholdings';
import { formatWithholdingPercentage, withheldAmountText } from '../payment/withholdingText';
import type { Purchase, StoredPurchaseWithholding } from '../records/purchase';
import { receiptTexts as texts } from './receiptTexts';

export function formatReceiptMoment(timestamp: string): string {
  const instant = new Date(timestamp);
  return Number.isNaN(instant.getTime()) ? timestamp : mediumDateTimeText(bogotaCalendarParts(instant));
}

/** "Crédito" with its due date, else the method's name, else a name for the payment type. */
export function receiptPaymentLabel(purchase: Pick<Purchase, 'paymentType' | 'paymentMethodName' | 'dueAt'>): string {
  if (purchase.paymentType === 'credit') return texts.credit + (purchase.dueAt ? texts.creditDue(purchase.dueAt) : '');
  return purchase.paymentMethodName || texts.paymentTypeNames[purchase.paymentType];
}

export function receiptWithholdingLine(withholding: StoredPurchaseWithholding): string {
  const label = withholdingLabel({ concept: withholding.concept, customName: withholding.customName ?? '' });
  return `${label} · ${formatWithholdingPercentage(withholding.percentage)}%: ${withheldAmountText(formatPurchaseCop(withholding.valueCop))}`;
}

export function receiptWithholdingTotal(totalWithholdingCop: number): string {
  return totalWithholdingCop === 0 ? formatPurchaseCop(0) : withheldAmountText(formatPurchaseCop(totalWithholdingCop));
}
