import { getSupabaseClient } from '../core/api/hostedClient';
import type { Customer } from './customerRecord';
import { hostedErrorText } from './hostedErrors';
import { isLegacyDataTenant } from './legacyIdentity';
import { legacyTexts } from './legacyTexts';

/** A row of the imported customers table. */
interface LegacyCustomerRow {
  id: string;
  linked_customer_id: string | null;
  document_number: string | null;
  name: string;
  phone: string | null;
  email: string | null;
  address: string | null;
  city: string | null;
  country: string | null;
}

const columns = 'id,linked_customer_id,document_number,name,phone,email,address,city,country';

const blankCustomer: Customer = {
  id: '',
  name: '',
  documentNumber: '',
  phone: '',
  email: '',
  address: '',
  city: '',
  country: '',
  outstandingBalanceCop: 0,
  purchaseCount: 0,
  totalPurchasesCop: 0,
};

/**
 * The customers with the imported rows laid over them: a linked row takes the place of its
 * ordinary customer (keeping its id and figures), an unlinked one is appended under its row id.
 */
function overlayLegacyCustomers(customers: readonly Customer[], rows: readonly LegacyCustomerRow[]): Customer[] {
  const merged = [...customers];
  for (const row of rows) {
    const index = row.linked_customer_id ? merged.findIndex((customer) => customer.id === row.linked_customer_id) : -1;
    const base = index >= 0 ? merged[index] : blankCustomer;
    const customer: Customer = {
      ...base,
      id: index >= 0 ? base.id : row.id,
      legacyProfileId: row.id,
      legacyDocumentNumber: row.document_number,
      name: row.name,
      documentNumber: row.document_number ?? '',
      phone: row.phone ?? '',
      email: row.email ?? '',
      address: row.address ?? '',
      city: row.city ?? '',
      country: row.country ?? '',
    };
    if (index >= 0) merged[index] = customer;
    else merged.push(customer);
  }
  return merged;
}

/** The tenant's customers with its imported ones merged in; other tenants get theirs back unread. */
export async function loadLegacyCustomers(tenantId: string, customers: readonly Customer[]): Promise<Customer[]> {
  if (!isLegacyDataTenant(tenantId)) return [...customers];
  const client = getSupabaseClient();
  if (!client) throw new Error(legacyTexts.customersOffline);
  const { data, error } = await client.from('velmora_legacy_customers').select(columns).eq('tenant_id', tenantId);
  if (error) throw new Error(hostedErrorText(error, legacyTexts.customersFailed));
  return overlayLegacyCustomers(customers, (data ?? []) as LegacyCustomerRow[]);
}
