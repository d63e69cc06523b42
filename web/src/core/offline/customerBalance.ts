import type { CommercialBootstrap } from '../records/bootstrapRecords';

// The customers of the cached commercial bootstrap, whose outstanding balance the sale screen and
// the customer pages show: offline writes move it as the server will.

export interface CachedCustomer {
  id: string;
  name?: string;
  documentNumber?: string;
  outstandingBalanceCop?: number;
}

const customersOf = (bootstrap: CommercialBootstrap) => (bootstrap.customers ?? []) as CachedCustomer[];

export function cachedCustomerOf(bootstrap: CommercialBootstrap, customerId: string): CachedCustomer | undefined {
  return customersOf(bootstrap).find((customer) => customer.id === customerId);
}

/** The bootstrap with the customer's balance moved by changeCop (like the server's, never below 0); null without that customer. */
export function withCustomerBalanceMoved(bootstrap: CommercialBootstrap, customerId: string, changeCop: number): CommercialBootstrap | null {
  if (!cachedCustomerOf(bootstrap, customerId)) return null;
  const customers = customersOf(bootstrap).map((customer) =>
    customer.id === customerId ? { ...customer, outstandingBalanceCop: Math.max(0, (customer.outstandingBalanceCop ?? 0) + changeCop) } : customer,
  );
  return { ...bootstrap, customers };
}
