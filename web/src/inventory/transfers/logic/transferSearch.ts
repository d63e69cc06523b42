// The transfer form's product search. Unlike the other searches it compares accents as typed:
// only case is folded (by Spanish rules). The joined texts are made once per catalogue.
import type { Product } from '../../records/product';

const transferResultLimit = 30;

type SearchableProduct = Pick<Product, 'name' | 'reference' | 'barcode'>;

export interface TransferSearchIndex<P extends SearchableProduct = Product> {
  entries: readonly { product: P; text: string }[];
}

function lower(text: string): string {
  return text.toLocaleLowerCase('es-CO');
}

export function buildTransferSearchIndex<P extends SearchableProduct>(products: readonly P[]): TransferSearchIndex<P> {
  return { entries: products.map((product) => ({ product, text: lower(`${product.name} ${product.reference ?? ''} ${product.barcode ?? ''}`) })) };
}

/** The first 30 products, in catalogue order, whose joined text contains the trimmed text. */
export function searchTransferProducts<P extends SearchableProduct>(index: TransferSearchIndex<P>, text: string): P[] {
  const query = lower(text.trim());
  const found: P[] = [];
  for (const entry of index.entries) {
    if (found.length === transferResultLimit) break;
    if (entry.text.includes(query)) found.push(entry.product);
  }
  return found;
}

/**
 * What Enter in a non-empty search takes: the chosen product when it is among the results, else
 * the result whose barcode or reference is the text, else the highlighted one.
 */
export function transferEnterChoice<P extends SearchableProduct>(text: string, chosen: P | undefined, results: readonly P[], highlighted: number): P | undefined {
  if (chosen && results.includes(chosen)) return chosen;
  const code = text.trim();
  return results.find((product) => product.barcode === code || product.reference === code) ?? results[highlighted];
}
