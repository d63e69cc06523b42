// @vitest-environment node
import { describe, expect, it } from 'vitest';
import type { InventoryBootstrap } from '../records/bootstrapRecords';
import type { Product } from '../records/catalogRecords';
import type { CreateSaleRequest, InventoryMovementRequest } from '../records/writeRequests';
import { movementStockMoves, saleStockMoves, withStockMoved } from './stockSpending';

function product(id: string, locationStock: Record<string, number>): Product {
  const stock = Object.values(locationStock).reduce((sum, quantity) => sum + quantity, 0);
  return { id, name: id, reference: '', barcode: '', taxRate: 0, salePriceCop: 1_000, stock, locationStock, priceLists: [] };
}

const bootstrap = {
  products: [product('queso', { bodega: 12.5 }), product('cafe', { bodega: 40, auxiliar: 5 }), product('cable', { bodega: 2.5 })],
  groups: [],
  locations: [],
  priceLists: [],
  costsVisible: true,
} as InventoryBootstrap;

const line = (productId: string, quantity: number) => ({ productId, quantity, discountPercent: 0, unitPriceCop: 1_000 });
const sale = { locationId: 'bodega', lines: [line('queso', 0.1), line('cafe', 2), line('queso', 0.2)] } as CreateSaleRequest;
const movement = (kind: 'entry' | 'exit', locationId: string): InventoryMovementRequest => ({
  requestId: 'r',
  effectiveDate: '2026-03-10',
  kind,
  locationId,
  lines: [{ productId: 'cafe', quantity: 1.005 }],
});

const stockOf = (after: InventoryBootstrap) => Object.fromEntries(after.products.map((entry) => [entry.id, [entry.stock, entry.locationStock]]));

describe('cached stock after a write queued offline', () => {
  it.each([
    {
      name: 'a sale takes its units from its bodega, exact to the thousandth, one product on two lines',
      after: withStockMoved(bootstrap, 'bodega', saleStockMoves(sale)),
      stock: { queso: [12.2, { bodega: 12.2 }], cafe: [43, { bodega: 38, auxiliar: 5 }] },
    },
    {
      name: 'an entry adds to its bodega and the total',
      after: withStockMoved(bootstrap, 'auxiliar', movementStockMoves(movement('entry', 'auxiliar'))),
      stock: { queso: [12.5, { bodega: 12.5 }], cafe: [46.005, { bodega: 40, auxiliar: 6.005 }] },
    },
    {
      name: 'an exit takes from its bodega and the total',
      after: withStockMoved(bootstrap, 'bodega', movementStockMoves(movement('exit', 'bodega'))),
      stock: { queso: [12.5, { bodega: 12.5 }], cafe: [43.995, { bodega: 38.995, auxiliar: 5 }] },
    },
  ])('$name', ({ after, stock }) => {
    expect(stockOf(after)).toEqual({ ...stock, cable: [2.5, { bodega: 2.5 }] });
  });
});
