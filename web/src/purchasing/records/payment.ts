// One part of how a purchase is paid: a payment method, or the supplier's credit.
export type PurchasePaymentType = 'cash' | 'transfer' | 'other' | 'credit';

export interface PurchasePayment {
  /** Whole pesos, greater than 0. */
  amountCop: number;
  paymentType: PurchasePaymentType;
  /** Absent for credit. */
  paymentMethodId?: string;
  /** Days to pay; only for credit. */
  creditDays?: number;
}
