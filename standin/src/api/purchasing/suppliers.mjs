import { randomUUID } from 'node:crypto';
import { bogotaDateDaysBefore } from '../../shared/bogotaCalendar.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The tenant's suppliers: seeded from the fixture and created by POST /v1/suppliers.

const personTypes = ['legal', 'natural'];
const identificationTypes = ['nit', 'cedula_ciudadania', 'cedula_extranjeria', 'pasaporte', 'otro'];
const requiredTexts = [
  ['name', 'Escribe el nombre o la razón social del proveedor.'],
  ['identificationNumber', 'Escribe la identificación del proveedor.'],
  ['city', 'Escribe la ciudad del proveedor.'],
  ['department', 'Escribe el departamento del proveedor.'],
];
const optionalTexts = ['verificationDigit', 'address', 'email', 'phone', 'economicActivityCode', 'contactName', 'taxResponsibilities', 'notes'];

const textOf = (value) => (typeof value === 'string' ? value.trim() : '');
const sameIdentification = (a, b) => a.toLowerCase() === b.toLowerCase();

function checkedSupplier(body) {
  for (const [field, message] of requiredTexts) if (!textOf(body[field])) throw new HttpError(400, message);
  if (!personTypes.includes(body.personType)) throw new HttpError(400, 'El tipo de persona del proveedor no es válido.');
  if (!identificationTypes.includes(body.identificationType)) throw new HttpError(400, 'El tipo de identificación del proveedor no es válido.');
  const days = body.defaultCreditDays;
  if (days !== undefined && !(Number.isSafeInteger(days) && days >= 0)) {
    throw new HttpError(400, 'Los días de crédito deben ser un número entero de cero o más.');
  }
  return {
    personType: body.personType,
    identificationType: body.identificationType,
    ...Object.fromEntries([...requiredTexts.map(([field]) => field), ...optionalTexts].map((field) => [field, textOf(body[field])])),
    country: textOf(body.country) || 'Colombia',
    ...(days === undefined ? {} : { defaultCreditDays: days }),
    vatResponsible: body.vatResponsible === true,
    invoicesRequired: body.invoicesRequired !== false,
  };
}

export function createSupplier(tenant, body) {
  const fields = checkedSupplier(body);
  if (tenant.purchasing.suppliers.some((supplier) => sameIdentification(supplier.identificationNumber, fields.identificationNumber))) {
    throw new HttpError(409, `Ya existe un proveedor con la identificación ${fields.identificationNumber}.`);
  }
  const supplier = { id: randomUUID(), ...fields, createdAt: new Date().toISOString() };
  tenant.purchasing.suppliers.push(supplier);
  return { supplier: structuredClone(supplier) };
}

// fixture supplier: { id, createdDaysAgo, ...the body of POST /v1/suppliers }.
export function seedSuppliers(fixtureSuppliers, now) {
  return (fixtureSuppliers ?? []).map(({ id, createdDaysAgo, ...body }) => ({
    id,
    ...checkedSupplier(body),
    createdAt: `${bogotaDateDaysBefore(now, createdDaysAgo ?? 0)}T14:00:00.000Z`,
  }));
}

const byName = new Intl.Collator('es', { sensitivity: 'base' });

export function suppliersByName(suppliers) {
  return [...suppliers].sort((a, b) => byName.compare(a.name, b.name));
}
