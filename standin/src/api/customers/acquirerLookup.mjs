import { HttpError } from '../../http/httpIo.mjs';

// The tax authority's acquirer lookup as its enablement environment answers
// it: one known taxpayer, every other number unknown.

const environment = 'staging_simulation';

const knownAcquirers = new Map([
  ['900555111', { name: 'Distribuciones Andinas S.A.S.', documentNumber: '900555111', email: 'facturas@andinas.test' }],
]);

export function lookupAcquirer(body) {
  const digits = body?.identificationNumber;
  if (typeof digits !== 'string' || !/^\d{3,15}$/.test(digits)) {
    throw new HttpError(400, 'Escribe una cédula o NIT de 3 a 15 dígitos, sin puntos ni guiones.');
  }
  const acquirer = knownAcquirers.get(digits);
  if (!acquirer) return { status: 'not_found', environment };
  return { status: 'found', environment, acquirer: { ...acquirer }, notice: 'Datos de prueba del ambiente de habilitación.' };
}
