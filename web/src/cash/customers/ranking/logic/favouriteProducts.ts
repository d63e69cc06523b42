/** The least of a sale the favourites need. */
export interface FavouriteSale {
  id: string;
  status?: string;
  lines: readonly { productId: string; productName: string; quantity: number; lineTotalCop: number }[];
}

export interface FavouriteProduct {
  productId: string;
  productName: string;
  saleCount: number;
  quantity: number;
  totalCop: number;
}

const shown = 3;

/** The three products the customer takes most, by quantity and then by value; voided sales aside. */
export function favouriteProducts(sales: readonly FavouriteSale[]): FavouriteProduct[] {
  const byProduct = new Map<string, FavouriteProduct & { sales: Set<string> }>();
  for (const sale of sales) {
    if (sale.status === 'cancelled') continue;
    for (const line of sale.lines) {
      let entry = byProduct.get(line.productId);
      if (!entry) {
        entry = { productId: line.productId, productName: line.productName, saleCount: 0, quantity: 0, totalCop: 0, sales: new Set() };
        byProduct.set(line.productId, entry);
      }
      entry.sales.add(sale.id);
      entry.quantity += line.quantity;
      entry.totalCop += line.lineTotalCop;
    }
  }
  return [...byProduct.values()]
    .sort((first, second) => second.quantity - first.quantity || second.totalCop - first.totalCop)
    .slice(0, shown)
    .map(({ sales: saleIds, ...product }) => ({ ...product, saleCount: saleIds.size }));
}
