import type { SalePaymentRequest } from '../../core/records/writeRequests';
import type { PaymentRoles } from './paymentRoles';

/** One line of a split payment, as the editor holds it and the request sends it. */
export type SplitPayment = SalePaymentRequest;

export interface PaymentParts {
  cashPart: number;
  creditPart: number;
  advancePart: number;
  paidSum: number;
}

function sumWith(payments: readonly SplitPayment[], methodId: string | undefined): number {
  if (!methodId) return 0;
  return payments.reduce((sum, payment) => (payment.paymentMethodId === methodId ? sum + payment.amountCop : sum), 0);
}

/** What the split payments put on cash, on the store's credit and on the customer's advance. */
export function paymentParts(payments: readonly SplitPayment[], roles: PaymentRoles): PaymentParts {
  return {
    cashPart: sumWith(payments, roles.cashMethod?.id),
    creditPart: sumWith(payments, roles.creditMethodId),
    advancePart: sumWith(payments, roles.advanceMethod?.id),
    paidSum: payments.reduce((sum, payment) => sum + payment.amountCop, 0),
  };
}
