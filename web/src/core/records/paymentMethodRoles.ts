// Three payment methods take a role wherever the screens look for it, by their name alone, so a
// method the owner creates with one of these names serves that role.
import type { PaymentMethod } from './bootstrapRecords';

export type PaymentMethodRole = 'credit-note' | 'advance' | 'own-credit';

const roleNames = new Map<string, PaymentMethodRole>([
  ['nota credito', 'credit-note'],
  ['anticipo', 'advance'],
  ['credito propio', 'own-credit'],
]);

function comparableName(name: string): string {
  return name.normalize('NFD').replace(/\p{M}/gu, '').trim().toLowerCase();
}

export function paymentMethodRoleOf(name: string): PaymentMethodRole | undefined {
  return roleNames.get(comparableName(name));
}

export function findPaymentMethodByRole<Method extends PaymentMethod>(methods: readonly Method[], role: PaymentMethodRole): Method | undefined {
  return methods.find((method) => paymentMethodRoleOf(method.name) === role);
}
