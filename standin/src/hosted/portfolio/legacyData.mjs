import { isTenantMember } from '../../shared/access.mjs';
import { customerColumns } from '../customers/customerTables.mjs';
import { addCustomer } from '../../api/customers/customers.mjs';
import { HttpError, restError } from '../../http/httpIo.mjs';

// The hosted tables and procedure of the data one tenant imported from its
// previous system: its customers, their open documents and which payments
// went to which document, and the
// completion of an imported customer into an ordinary one when it is first
// invoiced. Rows follow membership, as row-level security makes them.

function memberRows(world, user, kind) {
  return [...world.tenants.values()].filter((tenant) => isTenantMember(user, tenant.id)).flatMap((tenant) => tenant.legacy[kind]);
}

export const legacyTables = {
  // Members correct an imported customer's data as they do an ordinary one's.
  velmora_legacy_customers: {
    rows: (world, user) => memberRows(world, user, 'customers'),
    columns: new Set(customerColumns),
    key: ['tenant_id', 'id'],
    mayWrite: (world, user, row) => isTenantMember(user, row.tenant_id),
  },
  velmora_legacy_receivables: { rows: (world, user) => memberRows(world, user, 'receivables') },
  velmora_legacy_payment_allocations: { rows: (world, user) => memberRows(world, user, 'allocations') },
};

// The customer checks answer as the database raises them: a failed check as
// P0001 (400), a document in use as a unique violation (409).
function createAsProcedure(tenant, form) {
  try {
    return addCustomer(tenant, form);
  } catch (error) {
    if (!(error instanceof HttpError)) throw error;
    throw restError(error.status, error.status === 409 ? '23505' : 'P0001', error.message);
  }
}

// p_tenant_id, p_profile_id, p_customer (the customer form) -> the new ordinary customer.
// The profile keeps the completed data, so that merging it again shows the
// customer as it was confirmed.
function linkInvoiceCustomer(world, user, args) {
  const tenant = world.tenants.get(String(args?.p_tenant_id ?? ''));
  if (!tenant || !isTenantMember(user, tenant.id)) throw restError(403, '42501', 'No tienes acceso a este negocio.');
  const profile = tenant.legacy.customers.find((row) => row.id === args.p_profile_id);
  if (!profile) throw restError(400, 'P0001', 'No encontramos este cliente heredado.');
  if (profile.linked_customer_id) throw restError(400, 'P0001', 'Este cliente heredado ya está completado.');
  const customer = createAsProcedure(tenant, args.p_customer);
  Object.assign(profile, {
    linked_customer_id: customer.id,
    document_number: customer.documentNumber,
    name: customer.name,
    phone: customer.phone,
    email: customer.email,
    address: customer.address,
    city: customer.city,
    country: customer.country,
  });
  return customer;
}

export const legacyProcedures = {
  link_velmora_legacy_invoice_customer: linkInvoiceCustomer,
};
