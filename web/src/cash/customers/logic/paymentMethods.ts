import type { CatalogOption } from '../../../core/records/bootstrapRecords';
import { paymentMethodRoleOf, type PaymentMethodRole } from '../../../core/records/paymentMethodRoles';

// Money that never comes in: an advance or a credit note only moves what the customer already has.
const notReceivedRoles: ReadonlySet<PaymentMethodRole | undefined> = new Set<PaymentMethodRole>(['advance', 'credit-note']);

/** The methods a payment can come in by: never own credit, an advance or a credit note. */
export function offeredPaymentMethods(methods: readonly CatalogOption[], creditPaymentMethodId: string): CatalogOption[] {
  return methods.filter((method) => method.id !== creditPaymentMethodId && !notReceivedRoles.has(paymentMethodRoleOf(method.name)));
}

/** The option marked default, else the first; none of an empty list. */
export function defaultOptionId(options: readonly CatalogOption[]): string {
  return (options.find((option) => option.isDefault) ?? options[0])?.id ?? '';
}
