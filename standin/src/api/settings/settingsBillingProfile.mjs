import { isEmailAddress } from '../../shared/emailAddress.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The billing profile printed on the tenant's documents. The legal identity
// comes from the RUT and only a platform administrator corrects it; the
// electronic prefix and the numbering authorisation belong to the server.
// Anything else in the body is ignored.

const legalLabels = {
  businessName: 'la razón social',
  taxId: 'el NIT',
  verificationDigit: 'el dígito de verificación',
  taxpayerType: 'el tipo de contribuyente',
  identificationType: 'el tipo de documento',
  economicActivityCode: 'la actividad económica',
  taxResponsibilities: 'las responsabilidades tributarias',
  address: 'la dirección',
  city: 'la ciudad',
  department: 'el departamento',
  country: 'el país',
};
const requiredLegalKeys = ['businessName', 'taxId', 'address', 'city', 'department', 'country'];
const presentationKeys = ['tradeName', 'phone', 'email', 'website', 'socialMedia', 'defaultPrintFormat', 'documentFooter', 'remittancePrefix'];

// Each limit answers its refusal, or nothing when the value passes.
const presentationLimits = {
  email: (value) => (value && !isEmailAddress(value) ? 'El correo visible no es un correo válido.' : undefined),
  website: (value) => (value.length > 240 ? 'La página web admite hasta 240 caracteres.' : undefined),
  socialMedia: (value) => (value.length > 300 ? 'Las redes sociales admiten hasta 300 caracteres.' : undefined),
  documentFooter: (value) => (value.length > 300 ? 'El mensaje al final admite hasta 300 caracteres.' : undefined),
  defaultPrintFormat: (value) => (['ticket', 'letter'].includes(value) ? undefined : 'La impresión predeterminada debe ser ticket o carta.'),
  remittancePrefix: (value) =>
    value.length >= 1 && value.length <= 12 && value === value.toLocaleUpperCase('es') && !/\s/.test(value)
      ? undefined
      : 'El prefijo de remisión debe tener de 1 a 12 caracteres en mayúscula y sin espacios.',
};

// A key the body leaves out keeps its stored value.
function textOf(body, key, stored) {
  const value = body[key];
  if (value === undefined) return stored[key] ?? '';
  if (typeof value !== 'string') throw new HttpError(400, 'Cada dato del perfil de facturación debe ser texto.');
  return value.trim();
}

function legalIdentityOf(body, stored) {
  const identity = {};
  for (const key of Object.keys(legalLabels)) identity[key] = textOf(body, key, stored);
  for (const key of requiredLegalKeys) {
    if (!identity[key]) throw new HttpError(400, `Completa ${legalLabels[key]} tal como aparece en el RUT.`);
  }
  if (identity.verificationDigit && !/^\d$/.test(identity.verificationDigit)) {
    throw new HttpError(400, 'El dígito de verificación es un solo número.');
  }
  return identity;
}

export function saveBillingProfile(tenant, body, fromPlatformAdmin) {
  if (typeof body !== 'object' || body === null || Array.isArray(body)) throw new HttpError(400, 'Envía el perfil de facturación completo.');
  const stored = tenant.commercial.billingProfile;
  const presentation = {};
  for (const key of presentationKeys) {
    const value = textOf(body, key, stored);
    const refusal = presentationLimits[key]?.(value);
    if (refusal) throw new HttpError(400, refusal);
    presentation[key] = value;
  }
  const legal = fromPlatformAdmin ? legalIdentityOf(body, stored) : {};
  tenant.commercial.billingProfile = { ...stored, ...legal, ...presentation };
  return { billingProfile: structuredClone(tenant.commercial.billingProfile) };
}
