import type { Product } from '../../../inventory';

const returnSearchResultLimit = 8;

/**
 * The products a return's search offers: name, reference and barcode joined by blanks contain the
 * text (trimmed, lower case; accents are kept), the first ones in catalogue order.
 */
export function searchReturnProducts(products: readonly Product[], text: string): Product[] {
  const query = text.trim().toLowerCase();
  if (!query) return [];
  const found: Product[] = [];
  for (const product of products) {
    if (`${product.name} ${product.reference} ${product.barcode}`.toLowerCase().includes(query)) found.push(product);
    if (found.length === returnSearchResultLimit) break;
  }
  return found;
}
