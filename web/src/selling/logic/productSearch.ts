// The product search of the sale screen, run on every keystroke (a barcode scanner types too).
// Lower-cased texts and the name order are prepared once per catalogue, so that a keystroke is one
// scan that stops as soon as the first results are certain.
import { sortProductsInStockFirst } from '../../core/views/sortProductsInStockFirst';
import type { Product } from '../../inventory';

export const productSearchMinimumLength = 2;
const productSearchResultLimit = 7;

type SearchableProduct = Pick<Product, 'name' | 'barcode' | 'reference'>;

interface IndexedProduct<P> {
  product: P;
  /** Name, barcode and reference joined by blanks, in lower case. */
  text: string;
}

export interface ProductSearchIndex<P extends SearchableProduct = Product> {
  /** In name order, as the in-stock-first sort orders each of its parts. */
  byName: readonly IndexedProduct<P>[];
  /** Lower-cased barcodes and references to the first product (in catalogue order) carrying them. */
  byCode: ReadonlyMap<string, P>;
}

export interface ProductSearchResult<P extends SearchableProduct = Product> {
  product: P;
  available: number;
  /** Nothing available: shown, but it cannot be chosen. */
  disabled: boolean;
}

/**
 * The query as the search compares it: trimmed and in lower case (accents kept: "cafe" does not find "Café").
 * Spanish has no case mappings of its own, so the plain lower case is the Spanish one, and far cheaper
 * than asking for the locale on each of a catalogue's texts.
 */
export function productSearchQuery(text: string): string {
  return text.trim().toLowerCase();
}

export function buildProductSearchIndex<P extends SearchableProduct>(products: readonly P[]): ProductSearchIndex<P> {
  const byCode = new Map<string, P>();
  for (const product of products) {
    for (const code of [product.barcode, product.reference]) {
      const key = productSearchQuery(code);
      if (key !== '' && !byCode.has(key)) byCode.set(key, product);
    }
  }
  // Every product counted as in stock: the core sort then orders by name alone, as it does within each part.
  const byName = sortProductsInStockFirst(products, () => 1).map((product) => ({
    product,
    text: `${product.name} ${product.barcode} ${product.reference}`.toLowerCase(),
  }));
  return { byName, byCode };
}

/**
 * Up to 7 products whose text contains the query, those with stock available first, each part by name;
 * none for a query shorter than 2 characters.
 */
export function searchProducts<P extends SearchableProduct>(
  index: ProductSearchIndex<P>,
  searchText: string,
  availableOf: (product: P) => number,
): ProductSearchResult<P>[] {
  const query = productSearchQuery(searchText);
  if (query.length < productSearchMinimumLength) return [];
  const inStock: P[] = [];
  const withoutStock: P[] = [];
  for (const { product, text } of index.byName) {
    if (!text.includes(query)) continue;
    if (availableOf(product) > 0) {
      inStock.push(product);
      if (inStock.length === productSearchResultLimit) break;
    } else if (withoutStock.length < productSearchResultLimit) {
      withoutStock.push(product);
    }
  }
  return sortProductsInStockFirst([...inStock, ...withoutStock], availableOf)
    .slice(0, productSearchResultLimit)
    .map((product) => {
      const available = availableOf(product);
      return { product, available, disabled: available <= 0 };
    });
}

/** The product whose barcode or reference equals the query; never for an empty query or an empty code. */
export function findExactProductMatch<P extends SearchableProduct>(
  index: ProductSearchIndex<P>,
  searchText: string,
): P | undefined {
  const query = productSearchQuery(searchText);
  return query === '' ? undefined : index.byCode.get(query);
}
