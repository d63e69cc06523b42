// The purchase form's product search, run on every keystroke (a scanner types too). Texts are
// lowered by Spanish rules without folding accents, once per bootstrap; results keep the
// bootstrap's order.
import type { PurchasingProduct } from '../records/purchasingBootstrap';

const purchaseSearchLimit = 8;

export interface PurchaseProductIndex {
  entries: readonly { product: PurchasingProduct; texts: readonly string[] }[];
  /** Trimmed barcodes and references, as written, to the first product carrying them. */
  byCode: ReadonlyMap<string, PurchasingProduct>;
}

const lower = (text: string) => text.toLocaleLowerCase('es-CO');

export function buildPurchaseProductIndex(products: readonly PurchasingProduct[]): PurchaseProductIndex {
  const byCode = new Map<string, PurchasingProduct>();
  for (const product of products) {
    for (const code of [product.barcode, product.reference]) {
      const key = code?.trim() ?? '';
      if (key !== '' && !byCode.has(key)) byCode.set(key, product);
    }
  }
  const entries = products.map((product) => ({
    product,
    texts: [product.name, product.reference, product.barcode].filter((text): text is string => Boolean(text)).map(lower),
  }));
  return { entries, byCode };
}

/** Up to 8 products whose name, reference or barcode, lowered, contains the trimmed lowered query. */
export function searchPurchaseProducts(index: PurchaseProductIndex, query: string): PurchasingProduct[] {
  const wanted = lower(query.trim());
  if (wanted === '') return [];
  const found: PurchasingProduct[] = [];
  for (const { product, texts } of index.entries) {
    if (texts.some((text) => text.includes(wanted))) {
      found.push(product);
      if (found.length === purchaseSearchLimit) break;
    }
  }
  return found;
}

/** Arrow keys walk the matches round and round. */
export function moveHighlight(current: number, count: number, step: 1 | -1): number {
  return count === 0 ? 0 : (current + step + count) % count;
}

/** What Enter takes with no product chosen: the product whose barcode or reference is the query, else the highlighted match. */
export function productForEnter(
  index: PurchaseProductIndex,
  query: string,
  matches: readonly PurchasingProduct[],
  highlighted: number,
): PurchasingProduct | undefined {
  const code = query.trim();
  return (code === '' ? undefined : index.byCode.get(code)) ?? matches[highlighted];
}
