import type { CommercialBootstrap } from '../records/bootstrapRecords';
import type { CreateSaleRequest } from '../records/writeRequests';

// Which payment methods of a queued sale bring cash in and which go to the customer's credit.

export interface MethodRoles {
  cashMethodId?: string;
  creditMethodId?: string;
}

// The roles as the sale screen finds them: cash is the default method, else the first.
export function methodRolesOf(bootstrap: CommercialBootstrap): MethodRoles {
  const methods = bootstrap.paymentMethods ?? [];
  const credit = bootstrap.creditSettings as { enabled?: boolean; paymentMethodId?: string } | undefined;
  return {
    cashMethodId: (methods.find((method) => method.isDefault) ?? methods[0])?.id,
    creditMethodId: credit?.enabled && credit.paymentMethodId ? credit.paymentMethodId : undefined,
  };
}

/** What the sale pays with one method: its payments of it when split, else the whole sale when paid with it. */
export function paidWithMethod(request: CreateSaleRequest, methodId: string | undefined, totalCop: () => number): number {
  if (!methodId) return 0;
  if (request.payments) {
    return request.payments.filter((payment) => payment.paymentMethodId === methodId).reduce((sum, payment) => sum + payment.amountCop, 0);
  }
  return request.paymentMethodId === methodId ? totalCop() : 0;
}
