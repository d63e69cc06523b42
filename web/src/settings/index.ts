// Public entry of settings: the business rules other subsystems obey.
export type { InvoicePriceRule, RepeatedProductLineBehavior } from './invoiceLineSettings';
export type { BillingProfile, PrintFormat } from './billingProfile';
export { billingProfileDefaults, withBillingProfileDefaults } from './billingProfile';
export type { CreditSettings } from './creditSettings';
export { creditSettingsOf, defaultCreditSettings } from './creditSettings';
