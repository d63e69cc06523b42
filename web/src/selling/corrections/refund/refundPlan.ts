// How money already received on a remittance is given back when it is replaced or voided: rows as
// the operator types them, the test that they add up, and the plan the requests carry.
import type { PaymentMethod } from '../../../core/records/bootstrapRecords';
import { paymentMethodRoleOf } from '../../../core/records/paymentMethodRoles';

/** The method value of a row that keeps the money as the customer's internal credit note. */
export const creditNoteRefund = 'credit_note';

export const refundRowLimit = 12;
export const largestRefundCop = 999_999_999_999;
export const refundReferenceLength = 120;

export interface RefundRow {
  /** A payment-method id, `creditNoteRefund`, or "" while none is chosen. */
  method: string;
  /** As typed. */
  amount: string;
  reference: string;
}

export type RefundPlanEntry =
  | { kind: 'payment'; paymentMethodId: string; amountCop: number; reference: string }
  | { kind: 'credit_note'; amountCop: number; reference: string };

export const emptyRefundRow: RefundRow = { method: '', amount: '', reference: '' };

/** Credit notes, advances and the store's own credit are balances, not a way to hand money back. */
export function refundPaymentMethods(methods: readonly PaymentMethod[]): PaymentMethod[] {
  return methods.filter((method) => paymentMethodRoleOf(method.name) === undefined);
}

/** The rows a plan starts from: the whole amount on one row still without a method. */
export function refundRowsFor(amountCop: number): RefundRow[] {
  return [{ ...emptyRefundRow, amount: String(amountCop) }];
}

/** What the rows add up to, each amount read as a number; a row that does not read counts 0. */
export function refundRowsTotal(rows: readonly RefundRow[]): number {
  return rows.reduce((sum, row) => {
    const amount = Number(row.amount);
    return Number.isFinite(amount) ? sum + amount : sum;
  }, 0);
}

function isRefundAmount(amount: number): boolean {
  return Number.isSafeInteger(amount) && amount >= 1 && amount <= largestRefundCop;
}

export function refundPlanIsValid(
  rows: readonly RefundRow[],
  amount: number,
  methods: readonly PaymentMethod[],
  creditNoteAllowed: boolean,
): boolean {
  if (amount === 0) return true;
  if (rows.length < 1 || rows.length > refundRowLimit) return false;
  const refundMethodIds = new Set(refundPaymentMethods(methods).map((method) => method.id));
  const rowIsValid = (row: RefundRow) =>
    isRefundAmount(Number(row.amount)) &&
    (row.method === creditNoteRefund ? creditNoteAllowed : refundMethodIds.has(row.method));
  return rows.every(rowIsValid) && refundRowsTotal(rows) === amount;
}

export function refundPlanFromRows(rows: readonly RefundRow[], amount: number): RefundPlanEntry[] {
  if (amount === 0) return [];
  return rows.map((row): RefundPlanEntry => {
    const amountCop = Number(row.amount);
    const reference = row.reference.trim();
    return row.method === creditNoteRefund
      ? { kind: 'credit_note', amountCop, reference }
      : { kind: 'payment', paymentMethodId: row.method, amountCop, reference };
  });
}
