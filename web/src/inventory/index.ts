// What other subsystems use of inventory: the catalogue records.
export type { PriceList, Product, ProductPrice } from './records/product';
