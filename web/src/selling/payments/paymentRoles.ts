// The roles the sale dialog gives the tenant's payment methods, recognised by their names.
import type { PaymentMethod } from '../../core/records/bootstrapRecords';
import type { CreditSettings } from '../../settings';
import { isFinalConsumer } from '../logic/finalConsumer';
import type { Customer } from '../records/customer';
import type { SaleDocumentType } from '../records/invoiceCartLine';

export interface PaymentRoles {
  /** The default method, else the first. */
  cashMethod?: PaymentMethod;
  creditNoteMethod?: PaymentMethod;
  advanceMethod?: PaymentMethod;
  /** The store's own credit; set only while credit is enabled. */
  creditMethodId?: string;
  /** Every method but the cash, credit-note and advance ones; the credit method is among them. */
  otherMethods: PaymentMethod[];
}

function cashMethodOf(methods: readonly PaymentMethod[]): PaymentMethod | undefined {
  return methods.find((method) => method.isDefault) ?? methods[0];
}

// The sale dialog tests each role's name on its own terms, not with the shared folding: the credit
// note ignores accents and case but not blanks, the advance blanks and case but not accents.
function isCreditNoteName(name: string): boolean {
  return name.normalize('NFD').replace(/\p{M}/gu, '').toLowerCase() === 'nota credito';
}

function isAdvanceName(name: string): boolean {
  return name.trim().toLowerCase() === 'anticipo';
}

/** The credit-note method among the methods that are not the cash one. */
export function creditNoteMethodOf(methods: readonly PaymentMethod[]): PaymentMethod | undefined {
  const cashMethod = cashMethodOf(methods);
  return methods.find((method) => method !== cashMethod && isCreditNoteName(method.name));
}

export function findPaymentRoles(methods: readonly PaymentMethod[], creditSettings: CreditSettings): PaymentRoles {
  const cashMethod = cashMethodOf(methods);
  const rest = methods.filter((method) => method !== cashMethod);
  const creditNoteMethod = creditNoteMethodOf(methods);
  const advanceMethod = rest.find((method) => isAdvanceName(method.name));
  const creditMethodId = creditSettings.enabled && creditSettings.paymentMethodId ? creditSettings.paymentMethodId : undefined;
  return {
    cashMethod,
    creditNoteMethod,
    advanceMethod,
    creditMethodId,
    otherMethods: rest.filter((method) => method !== creditNoteMethod && method !== advanceMethod),
  };
}

type CustomerIdentity = Pick<Customer, 'name' | 'documentNumber'>;

/** The store's credit needs an identified customer. */
export function isCreditBlocked(creditSettings: CreditSettings, roles: PaymentRoles, customer: CustomerIdentity): boolean {
  return creditSettings.enabled && Boolean(roles.creditMethodId) && isFinalConsumer(customer);
}

/** Advances pay remittances of identified customers only, so only they are offered one. */
export function splitEditorAdvanceMethodId(roles: PaymentRoles, invoiceType: SaleDocumentType, customer: CustomerIdentity): string | undefined {
  return invoiceType === 'remittance' && !isFinalConsumer(customer) ? roles.advanceMethod?.id : undefined;
}

/** The methods the split editor lists: all of them, less the advance method where advances are not offered. */
export function splitEditorMethods(
  methods: readonly PaymentMethod[],
  roles: PaymentRoles,
  invoiceType: SaleDocumentType,
  customer: CustomerIdentity,
): PaymentMethod[] {
  if (splitEditorAdvanceMethodId(roles, invoiceType, customer)) return [...methods];
  return methods.filter((method) => method !== roles.advanceMethod);
}
