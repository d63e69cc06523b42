// What other subsystems use of inventory: the catalogue and movement records and the
// movement lists. Never a page.
export type { CreateProductRequest, CreateProductResponse, PriceList, Product, ProductGroup, ProductPrice, ProductTaxRate } from './records/product';
export { productTaxRateLabel, productTaxRates } from './records/product';
export type {
  InventoryExitReason,
  InventoryMovement,
  InventoryMovementCreated,
  InventoryMovementKind,
  InventoryMovementLine,
  InventoryMovementList,
} from './records/inventoryMovement';
export { inventoryExitReasons, movementReasonLabel, movementReasonLabels } from './records/inventoryMovement';
// The catalogue page and the assistant read movements through these.
export { listInventoryMovements, listInventoryMovementsInRange } from './movements/api/movementsApi';
