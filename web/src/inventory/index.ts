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
export { deleteProduct, renameProduct, setProductPrice, updateProductBarcode, updateProductGroup, updateProductTaxRate } from './catalogue/api/productEditsApi';
// The price lists, for the sales report's filter.
export { listPriceLists } from './productCreate/catalogRequests';
// Transfers between locations: their records and number, for the reports and the assistant.
export type { CreateTransferRequest, InventoryTransfer, InventoryTransferLine } from './transfers/logic/transferRecords';
export { formatTransferNumber } from './transfers/logic/transferRecords';
