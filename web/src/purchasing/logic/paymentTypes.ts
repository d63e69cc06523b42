// The payment type a purchase payment method stands for, told by its name.
import type { PurchasePaymentType } from '../records/payment';

export function paymentTypeForMethodName(name: string): Exclude<PurchasePaymentType, 'credit'> {
  const lowered = name.toLocaleLowerCase('es-CO');
  if (lowered.includes('efectivo')) return 'cash';
  if (['transfer', 'consigna', 'banco'].some((word) => lowered.includes(word))) return 'transfer';
  return 'other';
}
