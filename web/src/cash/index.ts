// Public entry of cash and customer accounts: what other subsystems use of it.
export type { Customer, CustomerForm } from './customerRecord';
export { displayDocumentNumber, isLegacyCustomer, isLegacyDataTenant, isPlaceholderDocument } from './legacyIdentity';
export { mergeLegacyCustomers } from './legacyBalances';
export { linkLegacyCustomer } from './linkLegacyCustomer';
export { loadCustomerAdvanceBalance } from './loadCustomerAdvanceBalance';
export { authorizeInitialCashBalance } from './register/authorizeInitialCashBalance';
