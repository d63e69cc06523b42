// The request of a return and the key that makes its retries one return.
import type { CreateSalesReturnRequest, ReturnDraftLine, ReturnReason } from '../salesReturnRecords';
import { isReturned } from './returnLineTotal';

/** What the confirmation sends: the place, the customer, the source sale and the lines returned. */
export interface ReturnContent {
  branchId: string;
  locationId: string;
  customerId: string;
  saleId?: string;
  lines: CreateSalesReturnRequest['lines'];
}

/** The confirmation's choices, kept by the page with the request id between openings. */
export interface ReturnRequestDraft {
  content: ReturnContent;
  idempotencyKey: string;
  reason: ReturnReason;
  notes: string;
}

export function returnContentOf(input: {
  branchId: string;
  locationId: string;
  customerId: string;
  saleId?: string;
  lines: readonly ReturnDraftLine[];
}): ReturnContent {
  return {
    branchId: input.branchId,
    locationId: input.locationId,
    customerId: input.customerId,
    ...(input.saleId ? { saleId: input.saleId } : {}),
    lines: input.lines.filter(isReturned).map((line) => ({ productId: line.product.id, quantity: line.quantity, unitValueCop: line.unitValueCop })),
  };
}

function sameContent(a: ReturnContent, b: ReturnContent): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

/**
 * The draft the confirmation opens with. The same return keeps its request id, reason and notes, so
 * that a retry after a lost answer or a closed dialog is recorded once; other content starts afresh.
 */
export function requestDraftFor(content: ReturnContent, kept: ReturnRequestDraft | null, newKey: () => string): ReturnRequestDraft {
  if (kept && sameContent(kept.content, content)) return kept;
  return { content, idempotencyKey: newKey(), reason: 'changed_mind', notes: '' };
}

export function createSalesReturnRequestOf(draft: ReturnRequestDraft): CreateSalesReturnRequest {
  const { content } = draft;
  return {
    branchId: content.branchId,
    customerId: content.customerId,
    idempotencyKey: draft.idempotencyKey,
    lines: content.lines,
    locationId: content.locationId,
    notes: draft.notes,
    reason: draft.reason,
    ...(content.saleId ? { saleId: content.saleId } : {}),
  };
}
