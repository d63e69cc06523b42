import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { invalidateCommercialBootstrap } from '../../core/api/bootstrapCaches';
import type { Customer } from '../records/customer';
import type { AcquirerLookupRequest, AcquirerLookupResult, CreateCustomerRequest } from './customerRequests';

/** Creates the customer; the next commercial load then carries it. */
export async function createCustomer(request: CreateCustomerRequest, tenantId: string): Promise<{ customer: Customer }> {
  const answer = await apiWrite<{ customer: Customer }>('POST', '/v1/customers', tenantId, request);
  invalidateCommercialBootstrap(tenantId);
  return answer;
}

/** Every customer of the tenant whose name or document contains the query, also those no load carries. */
export function searchCustomers(query: string, tenantId: string): Promise<Customer[]> {
  return apiRequest<Customer[]>(`/v1/customers/search?q=${encodeURIComponent(query.trim())}`, tenantId, {});
}

export function lookupAcquirer(request: AcquirerLookupRequest, tenantId: string): Promise<AcquirerLookupResult> {
  return apiWrite<AcquirerLookupResult>('POST', '/v1/customers/acquirer-lookup', tenantId, request);
}
