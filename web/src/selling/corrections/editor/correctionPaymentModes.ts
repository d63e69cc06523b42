// How the last review of a correction switches between paying in cash, with one other method or
// with several: each choice rewrites the payment entries so that they settle the new total.
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import type { PaymentMode } from '../../payments/paymentDialogState';
import type { CorrectionPayment } from '../api/correctionRecords';

/** The correction's cash method is recognised by its name, as the operator reads it. */
export function correctionCashMethod(methods: readonly PaymentMethod[]): PaymentMethod | undefined {
  return methods.find((method) => method.name.trim().toLocaleLowerCase('es-CO') === 'efectivo');
}

export function correctionOtherMethods(methods: readonly PaymentMethod[]): PaymentMethod[] {
  const cash = correctionCashMethod(methods);
  return methods.filter((method) => method !== cash);
}

export function correctionPaymentMode(payments: readonly CorrectionPayment[], methods: readonly PaymentMethod[]): PaymentMode {
  if (payments.length > 1) return 'split';
  const cash = correctionCashMethod(methods);
  return cash && payments[0]?.paymentMethodId === cash.id ? 'cash' : 'other';
}

/** One entry of the method for the whole total, keeping what an entry of that method already said. */
export function singlePayment(payments: readonly CorrectionPayment[], methodId: string, totalCop: number): CorrectionPayment[] {
  const current = payments.find((payment) => payment.paymentMethodId === methodId);
  const entry: CorrectionPayment = { paymentMethodId: methodId, amountCop: totalCop };
  if (current?.destination !== undefined) entry.destination = current.destination;
  if (current?.reference !== undefined) entry.reference = current.reference;
  return [entry];
}

/** The entries after choosing a mode; a mode with no method to use leaves them as they are. */
export function paymentsForMode(
  mode: PaymentMode,
  payments: readonly CorrectionPayment[],
  methods: readonly PaymentMethod[],
  totalCop: number,
): CorrectionPayment[] {
  const cash = correctionCashMethod(methods);
  const firstOther = correctionOtherMethods(methods)[0];
  if (mode === 'cash') return cash ? singlePayment(payments, cash.id, totalCop) : [...payments];
  if (mode === 'other') return firstOther ? singlePayment(payments, firstOther.id, totalCop) : [...payments];
  const half = Math.floor(totalCop / 2);
  const first = payments[0] ?? { paymentMethodId: cash?.id ?? methods[0]?.id ?? '', amountCop: 0 };
  const secondMethodId = firstOther?.id ?? cash?.id ?? methods[0]?.id ?? '';
  return [
    { ...first, amountCop: half },
    { paymentMethodId: secondMethodId, amountCop: totalCop - half },
  ];
}

/** The reference typed for the single entry of the cash and other modes. */
export function withSingleReference(payments: readonly CorrectionPayment[], reference: string): CorrectionPayment[] {
  const [first, ...rest] = payments;
  return first ? [{ ...first, reference: reference.slice(0, correctionReferenceLimit) }, ...rest] : [...payments];
}

export const correctionReferenceLimit = 120;

export function paymentsSum(payments: readonly CorrectionPayment[]): number {
  return payments.reduce((sum, payment) => sum + payment.amountCop, 0);
}
