// What other subsystems use of selling. Never a page.
export { getSale } from './api/getSale';
export { SaleDetailDialog, type SaleDetailDialogProps } from './documents/SaleDetailDialog';
export { SavedSaleDocumentDialog, type SavedSaleDocumentDialogProps } from './documents/SavedSaleDocumentDialog';
export type { SaleDocumentCustomer } from './documents/saleDocumentInput';
export type { Sale, SaleLine, SalePayment } from './records/sale';
export { listCustomerCreditNotes, listSales, type SalesFilters } from './returns/returnsApi';
export { returnReasonLabels } from './returns/returnReasonLabels';
export type { CustomerCreditNote, ReturnReason, SalesReturn, SalesReturnCreditNote, SalesReturnLine } from './returns/salesReturnRecords';
