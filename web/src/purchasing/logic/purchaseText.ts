// Money and quantity text of the purchasing pages, and their "today". Money here is Intl's
// currency text ("$ 1.414.098" with the no-break space Intl writes, "-$ 2.500"), not the
// shared peso text of the other pages.
import { bogotaDate } from '../../core/dates/bogotaDate';
import { formatQuantity } from '../../core/numbers/decimalText';

const copCurrency = new Intl.NumberFormat('es-CO', { style: 'currency', currency: 'COP', minimumFractionDigits: 0, maximumFractionDigits: 0 });

export function formatPurchaseCop(amountCop: number): string {
  return copCurrency.format(amountCop);
}

export function formatPurchaseQuantity(quantity: number): string {
  return formatQuantity(quantity);
}

/** Today in Colombia as YYYY-MM-DD. */
export function todayInBogota(now: Date = new Date()): string {
  return bogotaDate(now);
}
