import { randomUUID } from 'node:crypto';
import { isCalendarDate } from './dianActivation.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The production numbering the next electronic invoice uses: the authorised
// resolutions, the selected one, and the counter and prefix the server holds.
// Technical keys are kept and never answered.

const largestNumber = 2_147_483_646;
const maxAuthorizationLength = 80;
const maxTechnicalKeyLength = 300;

const refuse = (message) => {
  throw new HttpError(400, message);
};

export function createDianNumbering(seed = {}) {
  return {
    emissionEnabled: seed.emissionEnabled === true,
    habilitationAccepted: seed.habilitationAccepted === true,
    currentCounter: seed.currentCounter ?? 0,
    currentPrefix: seed.currentPrefix ?? '',
    // Each with its key: { ...NumberingResolution, technicalKey }.
    resolutions: structuredClone(seed.resolutions ?? []),
  };
}

export function numberingOf(numbering) {
  const { emissionEnabled, habilitationAccepted, currentCounter, currentPrefix } = numbering;
  const resolutions = numbering.resolutions.map(({ technicalKey, ...resolution }) => ({ ...resolution, hasTechnicalKey: Boolean(technicalKey) }));
  return { emissionEnabled, habilitationAccepted, currentCounter, currentPrefix, resolutions };
}

const inRange = (value) => Number.isInteger(value) && value >= 1 && value <= largestNumber;

function resolutionOf(body) {
  const authorizationNumber = typeof body.authorizationNumber === 'string' ? body.authorizationNumber.trim() : '';
  if (!authorizationNumber || authorizationNumber.length > maxAuthorizationLength) refuse('Escribe el número de autorización DIAN (hasta 80 caracteres).');
  const prefix = typeof body.prefix === 'string' ? body.prefix.trim().toUpperCase() : '';
  if (!/^[A-Z0-9]{1,4}$/.test(prefix)) refuse('El prefijo autorizado tiene de 1 a 4 letras o números.');
  const { rangeFrom, rangeTo, nextNumber } = body;
  if (![rangeFrom, rangeTo, nextNumber].every(inRange)) refuse('El rango y la primera factura deben ser números enteros de 1 a 2.147.483.646.');
  if (rangeFrom > rangeTo) refuse('El rango inicial no puede superar el rango final.');
  if (nextNumber < rangeFrom || nextNumber > rangeTo) refuse('La primera factura debe estar dentro del rango autorizado.');
  const { validFrom, validUntil } = body;
  if (typeof validFrom !== 'string' || typeof validUntil !== 'string' || !isCalendarDate(validFrom) || !isCalendarDate(validUntil)) {
    refuse('Revisa las fechas de vigencia de la resolución.');
  }
  if (validFrom > validUntil) refuse('La vigencia inicial no puede ser posterior a la final.');
  if (body.exclusiveUseConfirmed !== true) refuse('Confirma que este prefijo y rango se usarán únicamente en Tendral.');
  const technicalKey = body.technicalKey;
  if (technicalKey !== undefined && (typeof technicalKey !== 'string' || technicalKey.length > maxTechnicalKeyLength)) {
    refuse('La llave técnica admite hasta 300 caracteres.');
  }
  return { authorizationNumber, prefix, rangeFrom, rangeTo, nextNumber, validFrom, validUntil, technicalKey: technicalKey || undefined };
}

// The billing profile prints the selected resolution.
function showOnBillingProfile(profile, resolution) {
  Object.assign(profile, {
    electronicPrefix: resolution.prefix,
    invoiceResolutionNumber: resolution.authorizationNumber,
    invoiceAuthorizationFrom: resolution.validFrom,
    invoiceAuthorizationTo: resolution.validUntil,
    invoiceRangeFrom: resolution.rangeFrom,
    invoiceRangeTo: resolution.rangeTo,
  });
}

export function saveDianNumbering(numbering, billingProfile, body) {
  if (typeof body !== 'object' || body === null || Array.isArray(body)) refuse('Envía la numeración completa.');
  if (numbering.emissionEnabled) throw new HttpError(409, 'La emisión electrónica está activa: la numeración no se puede cambiar desde aquí.');
  const { technicalKey, ...fields } = resolutionOf(body);
  if (body.expectedCounter !== numbering.currentCounter || body.expectedPrefix !== numbering.currentPrefix) {
    throw new HttpError(409, 'La numeración cambió mientras la revisabas. Vuelve a abrir este paso.');
  }
  let resolution;
  if (body.id !== undefined && body.id !== '') {
    resolution = numbering.resolutions.find((entry) => entry.id === body.id);
    if (!resolution) throw new HttpError(404, 'La resolución que editabas ya no existe. Vuelve a abrir este paso.');
    Object.assign(resolution, fields);
  } else {
    resolution = { id: randomUUID(), ...fields, isSelected: false };
    numbering.resolutions.push(resolution);
  }
  if (technicalKey) resolution.technicalKey = technicalKey;
  for (const entry of numbering.resolutions) entry.isSelected = entry === resolution;
  numbering.currentPrefix = resolution.prefix;
  numbering.currentCounter = resolution.nextNumber;
  showOnBillingProfile(billingProfile, resolution);
  return numberingOf(numbering);
}
