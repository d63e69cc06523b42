// Public entry of settings: the business rules other subsystems obey.
export type { InvoicePriceRule, RepeatedProductLineBehavior } from './invoiceLineSettings';
