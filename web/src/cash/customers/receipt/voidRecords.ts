// The void of a portfolio payment as the hosted service takes and answers it.

export type PaymentVoidMode = 'recording_error' | 'refund';

export interface VoidOption {
  id: string;
  name: string;
}

/** What a void may use: today's open shifts of the payment's branch and the methods money may go back by. */
export interface PaymentVoidContext {
  /** The payment is void already. */
  voided: boolean;
  sessions: VoidOption[];
  paymentMethods: VoidOption[];
}

export interface PaymentVoidRequest {
  paymentId: string;
  /** The payment's amount in whole pesos, so a payment changed meanwhile is refused. */
  expectedAmount: number;
  reason: string;
  mode: PaymentVoidMode;
  cashSessionId: string;
  /** Only for a refund. */
  refundPaymentMethodId?: string;
  reference: string;
}

/** The stored void; its `id` is the request id it was sent under. */
export interface PaymentVoidRecord {
  id: string;
  payment_id: string;
  created_at: string;
  created_by: string;
  reason: string;
}
