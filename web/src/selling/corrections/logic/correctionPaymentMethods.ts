// The methods that may settle a corrected remittance. Editing in place must not open new credit
// or spend balances, so the store's own credit, credit notes and advances are left out; a
// replacement may settle with the balances its void gives back, so it offers every method.
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { paymentMethodRoleOf } from '../../../core/records/paymentMethodRoles';
import type { CreditSettings } from '../../../core/records/settingsRecords';

export function correctionPaymentMethods(
  methods: readonly PaymentMethod[],
  creditSettings: Pick<CreditSettings, 'paymentMethodId'> | undefined,
  replacement: boolean,
): PaymentMethod[] {
  if (replacement) return [...methods];
  const ownCreditId = creditSettings?.paymentMethodId;
  return methods.filter((method) => method.id !== ownCreditId && paymentMethodRoleOf(method.name) === undefined);
}
