/** The fields an operator types for a customer; what creating or completing one sends. */
export interface CustomerForm {
  name: string;
  documentNumber: string;
  phone: string;
  email: string;
  address: string;
  city: string;
  country: string;
}

// A customer as the pages hold it. Customers merged from the imported data of the legacy-data
// tenant also carry the imported row's id and document.
export interface Customer extends CustomerForm {
  id: string;
  outstandingBalanceCop: number;
  purchaseCount: number;
  totalPurchasesCop: number;
  lastPurchaseAt?: string;
  legacyProfileId?: string;
  legacyDocumentNumber?: string | null;
}
