// The legacy-data tenant as the unit tests see it: two customers of its own and two imported
// ones, one of them linked to Comercial Andina, each owing one imported document.
import { customerRecord } from './customerRecords';
import type { FakeHostedTables } from './fakeHostedTables';

export const legacyTenantId = 'tenant-legacy';

function customer(id: string, name: string, documentNumber: string) {
  return customerRecord(id, name, documentNumber, { address: 'Calle 1', city: 'Medellín' });
}

export const legacyTenantCustomers = [
  customer('cust-final', 'Consumidor final', '222222222222'),
  customer('cust-andina', 'Comercial Andina', '900111222'),
];

function importedCustomer(id: string, name: string, linked: string | null, document: string | null) {
  return {
    id,
    tenant_id: legacyTenantId,
    linked_customer_id: linked,
    document_number: document,
    name,
    phone: null,
    email: null,
    address: 'Carrera 50 # 10-20',
    city: 'Medellín',
    country: 'Colombia',
  };
}

function importedDocument(id: string, customerId: string, issuedOn: string, originalCop: number, paidCop = 0) {
  return {
    id,
    tenant_id: legacyTenantId,
    customer_id: customerId,
    document_number: `FV-${id}`,
    issued_on: issuedOn,
    due_on: null,
    original_balance_cop: originalCop,
    paid_cop: paidCop,
  };
}

export function legacyTenantTables(): Partial<FakeHostedTables> {
  return {
    rows: {
      velmora_legacy_customers: [
        importedCustomer('legacy-tornillo', 'Ferretería El Tornillo', null, null),
        importedCustomer('legacy-andina', 'Comercial Andina', 'cust-andina', '900111222'),
      ],
      velmora_legacy_receivables: [
        importedDocument('doc-2', 'legacy-andina', '2024-03-01', 40_000, 10_000),
        importedDocument('doc-1', 'legacy-tornillo', '2024-01-15', 50_000),
      ],
    },
  };
}
