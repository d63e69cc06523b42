// Public entry of settings: the business rules other subsystems obey.
export type { InvoicePriceRule, RepeatedProductLineBehavior } from './invoiceLineSettings';
export type { BillingProfile, DocumentPrintFormat } from '../core/records/billingProfile';
export { billingProfileDefaults, withBillingProfileDefaults } from '../core/records/billingProfile';
export type { CreditSettings } from './creditSettings';
export { creditSettingsOf, defaultCreditSettings } from './creditSettings';
export { TenantSetupResumeBanner } from './setup/banner/TenantSetupResumeBanner';
