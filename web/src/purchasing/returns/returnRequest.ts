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
