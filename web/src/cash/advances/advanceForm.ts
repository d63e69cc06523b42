// The rules of the advance form that do not depend on the view.
import type { Customer } from '../customerRecord';

/** The largest amount the form accepts when recording; a refund is held to the balance instead. */
export const largestAdvanceCop = 999_999_999_999;
export const referenceMaxLength = 120;

/** Whole pesos above 0 as typed, or null for anything else (fractions, signs, exponents, too large). */
export function parseAdvanceAmount(text: string): number | null {
  const trimmed = text.trim();
  if (!/^\d+$/.test(trimmed)) return null;
  const amount = Number(trimmed);
  return amount > 0 && amount <= Number.MAX_SAFE_INTEGER ? amount : null;
}

/** The id of the next advance; kept for every retry of the same form. */
export function newAdvanceRequestId(): string {
  return crypto.randomUUID();
}

/** What the receipt of a recorded advance prints. */
export interface AdvanceReceipt {
  id: string;
  number: string;
  amountCop: number;
  effectiveOn: string;
  paymentMethodName: string;
  reference: string;
  customerName: string;
  customerDocument: string;
}

export type AdvanceCustomer = Pick<Customer, 'id' | 'name' | 'documentNumber'>;
