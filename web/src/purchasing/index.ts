// What other subsystems use of purchasing: the reads the assistant's reports are built from. Never a page.
export { listPurchases } from './summary/purchasesApi';
export { listSupplierPayables, listSupplierPayments } from './payables/payablesApi';
export { listSupplierReturns } from './returns/supplierReturnsApi';
export { getSupplierPerformance } from './performance/supplierPerformanceApi';
