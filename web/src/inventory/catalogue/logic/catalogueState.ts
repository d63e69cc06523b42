// What the catalogue derives from each product: list prices, markup, below-cost, stock kind and
// the row state.
import type { PriceList, Product } from '../../records/product';
import type { InventoryMovement } from '../../records/inventoryMovement';

export type StockValueKind = 'empty' | 'low' | 'ok';
type RowStateKind = 'expiring' | StockValueKind;
export type MarkupKind = 'none' | 'negative' | 'warning' | 'positive';

export interface RowState {
  label: string;
  kind: RowStateKind;
}

const dayMs = 86_400_000;
const expiringWindowDays = 30;

function utcDayStart(instant: Date): number {
  return Date.UTC(instant.getUTCFullYear(), instant.getUTCMonth(), instant.getUTCDate());
}

/** Products with an entry line expiring from today to today + 30 days, both included, in UTC. */
export function expiringProductIds(movements: readonly InventoryMovement[], now: Date = new Date()): Set<string> {
  const today = utcDayStart(now);
  const last = today + expiringWindowDays * dayMs;
  const ids = new Set<string>();
  for (const movement of movements) {
    if (movement.kind !== 'entry') continue;
    for (const line of movement.lines) {
      if (!line.expiresOn) continue;
      const expires = Date.parse(`${line.expiresOn.slice(0, 10)}T00:00:00Z`);
      if (expires >= today && expires <= last) ids.add(line.productId);
    }
  }
  return ids;
}

/** The product's own price in the list; without one, its sale price in the default list and 0 elsewhere. */
export function priceForList(product: Product, list: PriceList): number {
  const own = product.priceLists.find((price) => price.priceListId === list.id);
  if (own) return own.priceCop;
  return list.isDefault ? product.salePriceCop : 0;
}

export function hasOwnPrice(product: Product, list: PriceList): boolean {
  return product.priceLists.some((price) => price.priceListId === list.id);
}

export function isBelowCost(product: Product, lists: readonly PriceList[]): boolean {
  const cost = product.costPriceCop ?? 0;
  return lists.some((list) => {
    const price = priceForList(product, list);
    return price > 0 && price < cost;
  });
}

/** (price − cost) / cost × 100 when both are above 0, else null. */
export function markupPercent(price: number, cost: number | undefined): number | null {
  const unitCost = cost ?? 0;
  return price > 0 && unitCost > 0 ? ((price - unitCost) / unitCost) * 100 : null;
}

/** Taken from the unrounded markup, so 14.99 is a warning even though it reads "15.0%". */
export function markupKind(markup: number | null): MarkupKind {
  if (markup === null) return 'none';
  if (markup < 0) return 'negative';
  return markup < 15 ? 'warning' : 'positive';
}

export function markupText(markup: number | null): string {
  return markup === null ? '—' : `${markup.toFixed(1)}%`;
}

function thresholdOf(product: Product): number {
  return product.lowStockThreshold ?? 0;
}

export function stockValueKind(product: Product): StockValueKind {
  if (product.stock === 0) return 'empty';
  return product.stock <= thresholdOf(product) ? 'low' : 'ok';
}

export function rowState(product: Product, expiring: ReadonlySet<string>): RowState {
  if (expiring.has(product.id)) return { label: 'Por vencer', kind: 'expiring' };
  const kind = stockValueKind(product);
  if (kind === 'empty') return { label: 'Agotado', kind };
  if (kind === 'low') return { label: 'Para pedir', kind };
  return { label: 'Disponible', kind };
}

/** Stock above 0 and at most the threshold: a negative stock reads "Para pedir" but is not counted. */
export function isToReorder(product: Product): boolean {
  return product.stock > 0 && product.stock <= thresholdOf(product);
}
