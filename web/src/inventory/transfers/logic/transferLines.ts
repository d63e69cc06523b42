// The lines of a transfer draft: one per product, in the order added, each within the stock of
// the origin. A refused change leaves the lines as they were.
import type { Product } from '../../records/product';
import { fromThousandths, isTransferQuantity, toThousandths } from './transferQuantity';
import { transferTexts } from './transferTexts';

export interface TransferDraftLine {
  product: Product;
  quantity: number;
}

export type LinesOutcome = { lines: TransferDraftLine[] } | { error: string };

export function stockAt(product: Product, locationId: string): number {
  return product.locationStock[locationId] ?? 0;
}

/** Adds `quantity` of the product: summed with its line, which moves to the end. */
export function addTransferLine(lines: readonly TransferDraftLine[], product: Product | undefined, quantity: number, originId: string): LinesOutcome {
  if (!product || !isTransferQuantity(quantity)) return { error: transferTexts.invalidAdd };
  const existing = lines.find((line) => line.product.id === product.id);
  const total = toThousandths(quantity) + (existing ? toThousandths(existing.quantity) : 0);
  if (total > toThousandths(stockAt(product, originId))) return { error: transferTexts.aboveStock };
  return { lines: [...lines.filter((line) => line.product.id !== product.id), { product, quantity: fromThousandths(total) }] };
}

/** A line's quantity typed again; `text` is the number field's value. */
export function editTransferLine(lines: readonly TransferDraftLine[], productId: string, text: string, originId: string): LinesOutcome {
  const quantity = text.trim() === '' ? Number.NaN : Number(text);
  const line = lines.find((candidate) => candidate.product.id === productId);
  if (!line || !isTransferQuantity(quantity) || toThousandths(quantity) > toThousandths(stockAt(line.product, originId))) {
    return { error: transferTexts.invalidEdit };
  }
  return { lines: lines.map((candidate) => (candidate === line ? { ...line, quantity: fromThousandths(toThousandths(quantity)) } : candidate)) };
}
