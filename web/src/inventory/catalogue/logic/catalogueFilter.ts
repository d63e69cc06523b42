// The listed products (search, group and state filters, in-stock first) and the counts, which
// always cover the whole catalogue.
import { keptFor } from '../../../core/memo/keptFor';
import { sortProductsInStockFirst } from '../../../core/views/sortProductsInStockFirst';
import type { PriceList, Product } from '../../records/product';
import { isBelowCost, isToReorder } from './catalogueState';

export type StateFilter = 'all' | 'low' | 'empty' | 'expiring' | 'below-cost';

export interface CatalogueFilters {
  search: string;
  groupId: string;
  state: StateFilter;
}

export interface CatalogueCounts {
  products: number;
  valueAtCostCop: number;
  toReorder: number;
  outOfStock: number;
  expiring: number;
  belowCost: number;
}

function normalizeSearchText(text: string): string {
  return text.normalize('NFD').replace(/\p{M}/gu, '').trim().toLowerCase();
}

// Worked out once per catalogue, not at every keystroke or every opening of the page: a shop's
// thousands of products took tens of milliseconds to sort and normalise each time.
const keysOf = new WeakMap<readonly Product[], Map<string, string[]>>();
const sortedCatalogues = new WeakMap<readonly Product[], Product[]>();

/** The searchable text of each product. */
export function searchKeys(products: readonly Product[]): Map<string, string[]> {
  return keptFor(keysOf, products, (catalogue) => new Map(catalogue.map((product) => [product.id, [product.name, product.reference, product.barcode].map(normalizeSearchText)])));
}

export function filterCatalogue(
  products: readonly Product[],
  filters: CatalogueFilters,
  context: { expiring: ReadonlySet<string>; belowCost: ReadonlySet<string>; keys: Map<string, string[]> },
): Product[] {
  const needle = normalizeSearchText(filters.search);
  // Filtering keeps the catalogue's order, so the catalogue is sorted once.
  return keptFor(sortedCatalogues, products, (catalogue) => sortProductsInStockFirst(catalogue)).filter((product) => {
    if (needle && !(context.keys.get(product.id) ?? []).some((key) => key.includes(needle))) return false;
    if (filters.groupId !== 'all' && product.groupId !== filters.groupId) return false;
    switch (filters.state) {
      case 'low':
        return isToReorder(product);
      case 'empty':
        return product.stock === 0;
      case 'expiring':
        return context.expiring.has(product.id);
      case 'below-cost':
        return context.belowCost.has(product.id);
      default:
        return true;
    }
  });
}

export function belowCostIds(products: readonly Product[], lists: readonly PriceList[]): Set<string> {
  return new Set(products.filter((product) => isBelowCost(product, lists)).map((product) => product.id));
}

export function catalogueCounts(products: readonly Product[], expiring: ReadonlySet<string>, belowCost: ReadonlySet<string>): CatalogueCounts {
  let value = 0;
  let toReorder = 0;
  let outOfStock = 0;
  for (const product of products) {
    value += product.stock * (product.costPriceCop ?? 0);
    if (isToReorder(product)) toReorder += 1;
    if (product.stock === 0) outOfStock += 1;
  }
  return {
    products: products.length,
    valueAtCostCop: Math.round(value),
    toReorder,
    outOfStock,
    expiring: products.filter((product) => expiring.has(product.id)).length,
    belowCost: products.filter((product) => belowCost.has(product.id)).length,
  };
}
