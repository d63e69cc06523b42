import type { InventoryBootstrap } from '../records/bootstrapRecords';
import { addQuantities } from '../records/stockQuantity';
import type { CreateSaleRequest, InventoryMovementRequest } from '../records/writeRequests';

// The stock of the cached inventory bootstrap after a sale or a movement queued offline, moved as
// the server will move it: in the write's location and in the product's total, exact to the
// thousandth. The sale screen and the movement form check quantities against these figures.

/** A change of one product's stock; negative takes units out. */
export interface StockMove {
  productId: string;
  quantity: number;
}

export function saleStockMoves(request: CreateSaleRequest): StockMove[] {
  return request.lines.map((line) => ({ productId: line.productId, quantity: -line.quantity }));
}

export function movementStockMoves(request: InventoryMovementRequest): StockMove[] {
  const sign = request.kind === 'entry' ? 1 : -1;
  return request.lines.map((line) => ({ productId: line.productId, quantity: sign * line.quantity }));
}

export function withStockMoved(bootstrap: InventoryBootstrap, locationId: string, moves: readonly StockMove[]): InventoryBootstrap {
  const byProduct = new Map<string, number>();
  for (const move of moves) byProduct.set(move.productId, addQuantities(byProduct.get(move.productId) ?? 0, move.quantity));
  const products = bootstrap.products.map((product) => {
    const quantity = byProduct.get(product.id);
    if (quantity === undefined) return product;
    return {
      ...product,
      stock: addQuantities(product.stock, quantity),
      locationStock: { ...product.locationStock, [locationId]: addQuantities(product.locationStock[locationId] ?? 0, quantity) },
    };
  });
  return { ...bootstrap, products };
}
