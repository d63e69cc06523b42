// The product search of the order form: a plain contains-search in catalogue order. Unlike the
// sale screen it puts nothing first, since an order reserves no stock.
import type { Product } from '../../../inventory';
import { productSearchMinimumLength, productSearchQuery } from '../../logic/productSearch';

const orderSearchResultLimit = 8;

type SearchableProduct = Pick<Product, 'name' | 'barcode' | 'reference'>;

export interface OrderSearchState {
  /** The inventory bootstrap is in. */
  loaded: boolean;
  /** A product is already chosen: the list stays closed. */
  productChosen: boolean;
}

/** Up to 8 products whose name, barcode and reference contain the query; none below 2 characters. */
export function searchOrderProducts<P extends SearchableProduct>(
  products: readonly P[],
  text: string,
  state: OrderSearchState,
): P[] {
  const query = productSearchQuery(text);
  if (!state.loaded || state.productChosen || query.length < productSearchMinimumLength) return [];
  const found: P[] = [];
  for (const product of products) {
    if (`${product.name} ${product.barcode} ${product.reference}`.toLowerCase().includes(query)) found.push(product);
    if (found.length === orderSearchResultLimit) break;
  }
  return found;
}

/** The active result after an arrow key; it stays at the ends. */
export function moveActiveResult(active: number, count: number, key: 'ArrowDown' | 'ArrowUp'): number {
  if (count === 0) return -1;
  return key === 'ArrowDown' ? Math.min(active + 1, count - 1) : Math.max(active - 1, 0);
}

/** The result Enter chooses: the active one, else the first; −1 when there are none. */
export function enterResultIndex(active: number, count: number): number {
  if (count === 0) return -1;
  return active >= 0 && active < count ? active : 0;
}

/** The stock a result shows: the chosen warehouse's, never below 0. */
export function warehouseStock(product: Pick<Product, 'locationStock'>, locationId: string): number {
  return Math.max(0, product.locationStock[locationId] ?? 0);
}
