// The remote calls of returns: sales found by number, the return itself and the credit notes it
// leaves a customer, which the sale dialog offers as a means of payment.
import { invalidateInventoryBootstrap } from '../../core/api/bootstrapCaches';
import { apiRequest, apiWrite } from '../../core/api/apiRequest';
import { publishDataChange } from '../../core/bus/dataChangeBus';
import type { Sale } from '../records/sale';
import type { CreateSalesReturnRequest, CustomerCreditNote, SalesReturn } from './salesReturnRecords';

export interface SalesFilters {
  number?: string;
  limit?: number;
  /** Bogotá calendar dates, YYYY-MM-DD. */
  from?: string;
  to?: string;
}

/** The query of the sales list: only the filters given and not empty. */
function salesQuery(filters: SalesFilters): string {
  const query = new URLSearchParams();
  for (const name of ['number', 'limit', 'from', 'to'] as const) {
    const value = filters[name];
    if (value !== undefined && String(value) !== '') query.set(name, String(value));
  }
  const text = query.toString();
  return text ? `?${text}` : '';
}

export function listSales(tenantId: string, filters: SalesFilters): Promise<{ sales: Sale[] }> {
  return apiRequest<{ sales: Sale[] }>(`/v1/sales${salesQuery(filters)}`, tenantId, {});
}

export async function createSalesReturn(request: CreateSalesReturnRequest, tenantId: string): Promise<{ salesReturn: SalesReturn }> {
  const answer = await apiWrite<{ salesReturn: SalesReturn }>('POST', '/v1/sales-returns', tenantId, request);
  // The stock moved: the cached catalogue is stale before anyone reloads it.
  invalidateInventoryBootstrap(tenantId);
  publishDataChange(tenantId, ['inventory', 'products', 'sales']);
  return answer;
}

/** The customer's credit notes with a balance left. */
export function listCustomerCreditNotes(customerId: string, tenantId: string): Promise<{ creditNotes: CustomerCreditNote[] }> {
  return apiRequest<{ creditNotes: CustomerCreditNote[] }>(`/v1/sales-credit-notes?${new URLSearchParams({ customerId })}`, tenantId, {});
}
