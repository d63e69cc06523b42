// Money and quantity text of the purchasing pages, and their "today". Money here is Intl's
// currency text ("$ 1.414.098" with the no-break space Intl writes, "-$ 2.500"), not the
// shared peso text of the other pages.
import { bogotaDate } from '../../core/dates/bogotaDate';

const copCurrency = new Intl.NumberFormat('es-CO', { style: 'currency', currency: 'COP', minimumFractionDigits: 0, maximumFractionDigits: 0 });
const quantityNumber = new Intl.NumberFormat('es-CO', { maximumFractionDigits: 3 });

export function formatPurchaseCop(amountCop: number): string {
  return copCurrency.format(amountCop);
}

export function formatPurchaseQuantity(quantity: number): string {
  return quantityNumber.format(quantity);
}

/** Today in Colombia as YYYY-MM-DD. */
export function todayInBogota(now: Date = new Date()): string {
  return bogotaDate(now);
}
