// The product search of the movement form, run on every keystroke (a scanner types too). The
// catalogue's texts are normalised and put in name order once per bootstrap, so a keystroke is one
// scan that stops as soon as the first results are certain.
import { sortProductsInStockFirst } from '../../../core/views/sortProductsInStockFirst';
import type { InventoryMovementKind } from '../../records/inventoryMovement';
import type { Product } from '../../records/product';
import { movementTexts } from './movementTexts';
import { normalizeSearchText } from './searchText';

export const searchMinimumLength = 2;
const searchResultLimit = 8;

type SearchableProduct = Pick<Product, 'name' | 'reference' | 'barcode'>;

export interface MovementSearchIndex<P extends SearchableProduct = Product> {
  /** In name order, each with its three normalised texts. */
  byName: readonly { product: P; texts: readonly string[] }[];
  /** Normalised barcodes and references to the first product carrying them. */
  byCode: ReadonlyMap<string, P>;
}

export interface MovementSearchResult<P extends SearchableProduct = Product> {
  product: P;
  stock: number;
  /** Exits take only products in stock at the chosen location. */
  usable: boolean;
}

export function buildMovementSearchIndex<P extends SearchableProduct>(products: readonly P[]): MovementSearchIndex<P> {
  const byCode = new Map<string, P>();
  for (const product of products) {
    for (const code of [product.barcode, product.reference]) {
      const key = normalizeSearchText(code ?? '');
      if (key !== '' && !byCode.has(key)) byCode.set(key, product);
    }
  }
  // Every product counted as in stock: the shared sort then orders by name alone, as within each of its parts.
  const byName = sortProductsInStockFirst(products, () => 1).map((product) => ({
    product,
    texts: [product.name, product.reference ?? '', product.barcode ?? ''].map(normalizeSearchText),
  }));
  return { byName, byCode };
}

/** Up to 8 products whose name, reference or barcode contains the text, those in stock first; none below 2 characters. */
export function searchMovementProducts<P extends SearchableProduct>(
  index: MovementSearchIndex<P>,
  text: string,
  kind: InventoryMovementKind,
  stockOf: (product: P) => number,
): MovementSearchResult<P>[] {
  const query = normalizeSearchText(text);
  if (query.length < searchMinimumLength) return [];
  const inStock: P[] = [];
  const withoutStock: P[] = [];
  for (const { product, texts } of index.byName) {
    if (!texts.some((candidate) => candidate.includes(query))) continue;
    if (stockOf(product) > 0) {
      inStock.push(product);
      if (inStock.length === searchResultLimit) break;
    } else if (withoutStock.length < searchResultLimit) {
      withoutStock.push(product);
    }
  }
  return sortProductsInStockFirst([...inStock, ...withoutStock], stockOf)
    .slice(0, searchResultLimit)
    .map((product) => {
      const stock = stockOf(product);
      return { product, stock, usable: kind === 'entry' || stock > 0 };
    });
}

/** The product whose barcode or reference equals the text. */
export function exactMovementMatch<P extends SearchableProduct>(index: MovementSearchIndex<P>, text: string): P | undefined {
  const query = normalizeSearchText(text);
  return query === '' ? undefined : index.byCode.get(query);
}

export type SearchEnterOutcome<P> = { add: P } | { error: string };

/** What Enter in the search box does: add the exact match, else the selection, else say why not. */
export function searchEnterOutcome<P extends SearchableProduct>(
  exact: P | undefined,
  selected: P | undefined,
  results: readonly MovementSearchResult<P>[],
  isUsable: (product: P) => boolean,
): SearchEnterOutcome<P> {
  if (exact && isUsable(exact)) return { add: exact };
  if (selected && isUsable(selected)) return { add: selected };
  return { error: results.length > 0 ? movementTexts.chooseAndAdd : movementTexts.notInTenant };
}
