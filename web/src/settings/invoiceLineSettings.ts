// The tenant's rules for sale lines as settings publishes them; the records are core's, so that the
// commercial bootstrap is typed with them.
export type { InvoicePriceRule, RepeatedProductLineBehavior } from '../core/records/settingsRecords';
