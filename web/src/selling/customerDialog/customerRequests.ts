import type { CustomerForm } from '../../cash';

/** The body of a new customer: every field as the operator typed it. */
export type CreateCustomerRequest = CustomerForm;

export interface AcquirerLookupRequest {
  /** Digits only; the server tells which kind of document they are. */
  identificationNumber: string;
}

/** What the tax authority knows of an identification number, through the remote API server. */
export interface AcquirerLookupResult {
  status: 'found' | 'not_found' | (string & {});
  environment: 'dian' | 'staging_simulation' | (string & {});
  acquirer?: { name: string; documentNumber: string; email: string };
  notice?: string;
}
