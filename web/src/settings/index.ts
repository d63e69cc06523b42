// Public entry of settings: the business rules other subsystems obey.
export {
  defaultRepeatedProductLineBehavior,
  type InvoicePriceRule,
  type RepeatedProductLineBehavior,
} from './invoiceLineSettings';
