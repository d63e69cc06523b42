const spanishBaseOrder = new Intl.Collator('es', { sensitivity: 'base' });

const ownStock = (product: { stock: number }) => product.stock;

/** A new list: products with stock above 0 first, each part by name (accents and case ignored). */
export function sortProductsInStockFirst<T extends { name: string; stock: number }>(products: readonly T[]): T[];
export function sortProductsInStockFirst<T extends { name: string }>(
  products: readonly T[],
  stockOf: (product: T) => number,
): T[];
export function sortProductsInStockFirst<T extends { name: string }>(
  products: readonly T[],
  stockOf: (product: T) => number = ownStock as unknown as (product: T) => number,
): T[] {
  return [...products].sort((left, right) => {
    const leftInStock = stockOf(left) > 0;
    const rightInStock = stockOf(right) > 0;
    if (leftInStock !== rightInStock) return leftInStock ? -1 : 1;
    return spanishBaseOrder.compare(left.name, right.name);
  });
}
