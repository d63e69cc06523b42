import { randomUUID } from 'node:crypto';
import { isEmailAddress } from '../../shared/emailAddress.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The tenant's customers beyond the commercial bootstrap: creation and the
// server-side search over every customer.

const requiredFields = [
  ['name', 'Escribe el nombre o la razón social del cliente.'],
  ['documentNumber', 'Escribe la cédula o el NIT del cliente.'],
  ['address', 'Escribe la dirección del cliente.'],
  ['city', 'Escribe la ciudad del cliente.'],
  ['country', 'Escribe el país del cliente.'],
];

const textOf = (value) => (typeof value === 'string' ? value.trim() : '');

// "1.020.304.050", "1020304050" and "1020 304 050" are one document.
export const documentKey = (document) => document.replace(/[\s.-]/g, '').toUpperCase();

function allCustomers(tenant) {
  return [...tenant.commercial.customers, ...tenant.searchOnlyCustomers];
}

// The customer form as typed, trimmed and checked; throws a 400 naming the first fault.
function checkedForm(form) {
  const fields = Object.fromEntries(['name', 'documentNumber', 'phone', 'email', 'address', 'city', 'country'].map((key) => [key, textOf(form?.[key])]));
  for (const [key, message] of requiredFields) if (!fields[key]) throw new HttpError(400, message);
  if (fields.email && !isEmailAddress(fields.email)) throw new HttpError(400, 'El correo del cliente no es válido.');
  return fields;
}

// Creates an ordinary customer with no purchases and no balance, listed in
// the commercial bootstrap from now on. Nothing changes when it is refused.
export function addCustomer(tenant, form) {
  const fields = checkedForm(form);
  const key = documentKey(fields.documentNumber);
  if (allCustomers(tenant).some((customer) => documentKey(customer.documentNumber ?? '') === key)) {
    throw new HttpError(409, 'Ya existe un cliente con esa cédula o NIT.');
  }
  const customer = { id: randomUUID(), ...fields, outstandingBalanceCop: 0, purchaseCount: 0, totalPurchasesCop: 0 };
  tenant.commercial.customers.push(customer);
  return structuredClone(customer);
}

export function searchCustomers(tenant, query) {
  const wanted = query.trim().toLocaleLowerCase('es');
  const matches = (text) => String(text ?? '').toLocaleLowerCase('es').includes(wanted);
  return structuredClone(allCustomers(tenant).filter((customer) => matches(customer.name) || matches(customer.documentNumber)));
}
