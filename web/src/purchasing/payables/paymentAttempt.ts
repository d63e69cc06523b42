// What one attempt to pay an invoice sends, and whether the balance moved since it was shown.
import type { CreateSupplierPaymentRequest, SupplierPayable } from './payableRecords';

/** The dialog's values. */
export interface SupplierPaymentDraft {
  amountCop: number;
  paymentMethodId: string;
  /** YYYY-MM-DD. */
  paidAt: string;
  reference: string;
  notes: string;
}

/** The content of an attempt; a retry with the same content skips the balance check. */
export function attemptContent(payableId: string, draft: SupplierPaymentDraft): string {
  return JSON.stringify([payableId, draft.amountCop, draft.paymentMethodId, draft.paidAt, draft.reference, draft.notes]);
}

export type FreshBalance = { changed: false } | { changed: true; fresh: SupplierPayable | undefined };

/** Changed when the invoice is gone, its balance is not the one shown, or the amount exceeds it. */
export function checkFreshBalance(freshPayables: readonly SupplierPayable[], shown: SupplierPayable, amountCop: number): FreshBalance {
  const fresh = freshPayables.find((payable) => payable.id === shown.id);
  if (fresh && fresh.balanceCop === shown.balanceCop && amountCop <= fresh.balanceCop) return { changed: false };
  return { changed: true, fresh };
}

export function supplierPaymentRequest(payable: SupplierPayable, draft: SupplierPaymentDraft, idempotencyKey: string): CreateSupplierPaymentRequest {
  return {
    supplierId: payable.supplierId,
    valueCop: draft.amountCop,
    applications: [{ payableId: payable.id, amountCop: draft.amountCop }],
    paymentMethodId: draft.paymentMethodId,
    paidAt: draft.paidAt,
    ...(draft.reference !== '' ? { reference: draft.reference } : {}),
    ...(draft.notes !== '' ? { notes: draft.notes } : {}),
    idempotencyKey,
  };
}
