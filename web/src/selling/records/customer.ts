// A customer as the pages hold it. The record belongs to the customer accounts, which the sale
// screen builds on; it is named here too so that selling code reads it from its own records.
export type { Customer } from '../../cash';
