// A customer's advance balance and the movements behind it.

/** "received": money the customer paid; "applied": balance used by an invoice; "refunded": balance given back. */
export type AdvanceKind = 'received' | 'applied' | 'refunded';

export interface CustomerAdvanceEvent {
  id: string;
  amountCop: number;
  createdAt: string;
  /** YYYY-MM-DD: the date the money was received, as reported. */
  effectiveOn: string;
  kind: AdvanceKind;
  /** Receipt number. */
  number?: string;
  paymentMethodName?: string;
  reference: string;
  saleId?: string;
  /** Set when the invoice that used the balance was voided. */
  reversedAt?: string;
}

export interface CustomerAdvanceBalance {
  receivedCop: number;
  appliedCop: number;
  refundedCop: number;
  balanceCop: number;
  /** The newest 200 movements, newest first. */
  events: CustomerAdvanceEvent[];
}
