import { isTenantMember } from '../../shared/access.mjs';
import { documentKey } from '../../api/customers/customers.mjs';
import { restError } from '../../http/httpIo.mjs';

// The hosted `customers` table: a view of the very records the commercial
// bootstrap and the customer search serve, so a correction made here is what
// the sale screen finds next. Every member of a tenant may correct its customers.

export const customerColumns = ['address', 'city', 'country', 'document_number', 'email', 'name', 'phone'];

const asRecordField = { document_number: 'documentNumber' };

function rowOf(tenant, customer) {
  const row = { id: customer.id, tenant_id: tenant.id };
  for (const column of customerColumns) row[column] = customer[asRecordField[column] ?? column] ?? null;
  // The record behind the row, out of every answer.
  Object.defineProperty(row, 'record', { value: customer, enumerable: false });
  return row;
}

const memberTenants = (world, user) => [...world.tenants.values()].filter((tenant) => isTenantMember(user, tenant.id));

// A document may belong to one customer of the tenant only, however it is punctuated.
function refuseTakenDocument(world, row, changes) {
  const wanted = changes.document_number;
  if (typeof wanted !== 'string' || !wanted.trim()) return;
  const tenant = world.tenants.get(row.tenant_id);
  const others = [...tenant.commercial.customers, ...tenant.searchOnlyCustomers].filter((customer) => customer.id !== row.id);
  if (others.some((customer) => documentKey(customer.documentNumber ?? '') === documentKey(wanted))) {
    throw restError(409, '23505', 'duplicate key value violates unique constraint "customers_tenant_document_number_key"');
  }
}

export const customerTables = {
  customers: {
    rows: (world, user) => memberTenants(world, user).flatMap((tenant) => tenant.commercial.customers.map((customer) => rowOf(tenant, customer))),
    columns: new Set(customerColumns),
    key: ['tenant_id', 'id'],
    mayWrite: (world, user, row) => isTenantMember(user, row.tenant_id),
    check: refuseTakenDocument,
    write: (row, changes) => {
      for (const [column, value] of Object.entries(changes)) row.record[asRecordField[column] ?? column] = value;
    },
  },
};
