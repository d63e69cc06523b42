// The customers an advance may belong to: the tenant's own (those of the
// commercial bootstrap and those only the server search finds) and, for the
// tenant with imported data, its imported customers.
export function advanceCustomer(tenant, customerId) {
  const own = [...tenant.commercial.customers, ...tenant.searchOnlyCustomers].find((customer) => customer.id === customerId);
  if (own) return { id: own.id, name: own.name, documentNumber: own.documentNumber ?? '' };
  const imported = tenant.legacy.customers.find((customer) => customer.id === customerId);
  return imported ? { id: imported.id, name: imported.name, documentNumber: imported.document_number ?? '' } : undefined;
}
