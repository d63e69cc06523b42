// Public entry of cash and customer accounts: what other subsystems use of it.
export type { Customer, CustomerForm } from './customerRecord';
export type { Receivable, ReceivableStatus } from './receivableRecord';
export { displayDocumentNumber, isLegacyCustomer, isLegacyDataTenant, isPlaceholderDocument } from './legacyIdentity';
export { loadLegacyCustomers } from './legacyCustomers';
export { loadLegacyReceivables } from './legacyReceivables';
export { addLegacyBalances, mergeLegacyCustomers } from './legacyBalances';
export { linkLegacyCustomer } from './linkLegacyCustomer';
export { loadLegacyPaymentAllocations } from './loadLegacyPaymentAllocations';
export { recordLegacyPayment } from './recordLegacyPayment';
export type {
  CustomerPaymentBehavior,
  InvoicePaymentRequest,
  LegacyAllocationRow,
  LegacyPaymentRequest,
  PaymentAllocation,
  Portfolio,
  PortfolioPayment,
  PortfolioPaymentRequest,
  PortfolioSummary,
  RecordPaymentResult,
  RecordedPayment,
} from './customers/portfolioRecords';
export { legacyTexts } from './legacyTexts';
export type { AdvanceKind, CustomerAdvanceBalance, CustomerAdvanceEvent } from './advanceRecords';
export { loadCustomerAdvanceBalance } from './loadCustomerAdvanceBalance';
export { advanceTexts } from './advanceTexts';
export { authorizeInitialCashBalance } from './register/authorizeInitialCashBalance';
