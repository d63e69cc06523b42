// What other subsystems use of selling. Never a page.
export { SavedSaleDocumentDialog, type SavedSaleDocumentDialogProps } from './documents/SavedSaleDocumentDialog';
export type { SaleDocumentCustomer } from './documents/saleDocumentInput';
export type { Sale, SaleLine, SalePayment } from './records/sale';
