// The body that records a return, and the key that lets the server apply a retried one once.
import type { Purchase } from '../records/purchase';
import type { SupplierReturnContent, SupplierReturnReason } from './supplierReturnRecords';

/** The lines with a quantity above 0, in the purchase's line order. */
export function supplierReturnContent(
  purchase: Pick<Purchase, 'id' | 'lines'>,
  reason: SupplierReturnReason,
  quantities: Readonly<Record<string, number>>,
  returnedAt: string,
): SupplierReturnContent {
  return {
    purchaseId: purchase.id,
    reason,
    returnedAt,
    lines: purchase.lines
      .filter((line) => (quantities[line.id] ?? 0) > 0)
      .map((line) => ({ productId: line.productId, purchaseLineId: line.id, quantity: quantities[line.id] })),
  };
}

/** The key sent with a return and the content it was sent for. */
export interface HeldReturnKey {
  content: string;
  key: string;
}

/**
 * A retry of the same content carries the same key, so a return whose answer was lost is applied
 * once; any change (purchase, reason, date or a quantity) gets a new key, so the server never
 * answers it with the earlier return.
 */
export function supplierReturnKeyFor(held: HeldReturnKey | null, content: SupplierReturnContent, newKey: () => string = () => crypto.randomUUID()): HeldReturnKey {
  const text = JSON.stringify(content);
  return held?.content === text ? held : { content: text, key: newKey() };
}
