/** A credit note of a customer that still has a balance to pay a sale with. */
export interface CustomerCreditNote {
  id: string;
  number: string;
  /** Whole pesos; a note is used whole. */
  balanceCop: number;
}
