// What other subsystems use of inventory: the product and price list records, the
// movements read in a date range and the price lists. Never a page.
export type { PriceList, Product } from './records/product';
// The assistant's report reads, gathered by the composition root, take movements from here.
export { listInventoryMovementsInRange } from './movements/api/movementsApi';
// The price lists, for the sales report's filter.
export { listPriceLists } from './productCreate/catalogRequests';
