import { todayInBogota } from '../logic/purchaseText';
import { currentMonthPeriod } from '../summary/purchasesInPeriod';

/** The payments report's filters when it opens: this month's payments, every supplier and payment method. */
export function startingPaymentFilters() {
  return { ...currentMonthPeriod(todayInBogota()), supplierId: '', paymentMethodId: '' };
}
