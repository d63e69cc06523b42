// Small catalogue records for the movement tests.
import type { InventoryMovement } from '../../records/inventoryMovement';
import type { Product } from '../../records/product';

export function product(overrides: Partial<Product> & Pick<Product, 'id' | 'name'>): Product {
  return {
    reference: '',
    barcode: '',
    taxRate: 19,
    costPriceCop: 100,
    salePriceCop: 200,
    stock: 0,
    locationStock: {},
    priceLists: [],
    ...overrides,
  };
}

export function movement(overrides: Partial<InventoryMovement> & Pick<InventoryMovement, 'number' | 'effectiveDate'>): InventoryMovement {
  return {
    id: overrides.number,
    kind: 'entry',
    createdAt: `${overrides.effectiveDate}T15:00:00.000Z`,
    locationName: 'Bodega principal',
    lineCount: 1,
    totalQuantity: 1,
    totalValueCop: 100,
    lines: [],
    ...overrides,
  };
}
