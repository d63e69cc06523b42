// What other subsystems use of selling. Never a page.
export { getSale } from './api/getSale';
export { SaleDetailDialog } from './documents/SaleDetailDialog';
export type { Sale } from './records/sale';
export { listSales } from './returns/returnsApi';
