import { apiRequest } from '../../core/api/apiRequest';
import type { CustomerCreditNote } from './customerCreditNote';

/** The customer's credit notes with a balance left. */
export function listCustomerCreditNotes(customerId: string, tenantId: string): Promise<{ creditNotes: CustomerCreditNote[] }> {
  return apiRequest<{ creditNotes: CustomerCreditNote[] }>(`/v1/sales-credit-notes?${new URLSearchParams({ customerId })}`, tenantId, {});
}
