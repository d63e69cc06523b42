import { HttpError } from '../../http/httpIo.mjs';

// The tenant's enablement as an electronic invoicer, as the remote API server
// keeps it: the fields the wizard copies from the authority's portal, the
// protected values (kept, never answered), and what the server works out from
// them. Every refused save changes nothing.

export const editableDefaults = Object.freeze({
  issuerCityCode: '',
  issuerOrganizationTypeCode: '1',
  issuerTaxResponsibilities: Object.freeze(['R-99-PN']),
  issuerTaxSchemeCode: '01',
  portalAccessConfirmed: false,
  softwareId: '',
  softwareModeAssociated: false,
  testAuthorizationNumber: '',
  testPrefix: '',
  testRangeFrom: '',
  testRangeTo: '',
  testRequiredCreditNotes: 10,
  testRequiredDebitNotes: 10,
  testRequiredInvoices: 30,
  testResolutionDate: '',
  testSetId: '',
  testValidFrom: '',
  testValidUntil: '',
});

const protectedKeys = ['softwarePin', 'technicalKey', 'certificatePassword', 'certificateBase64'];
const organizationTypes = ['1', '2'];
const taxSchemes = ['01', '04', 'ZA', 'ZZ'];
const maxCertificateBytes = 280_000;
const maxTechnicalKeyLength = 300;
const maxPasswordLength = 200;
const maxTextLength = 120;

const textKeys = ['softwareId', 'testSetId', 'testAuthorizationNumber'];
const dateKeys = { testResolutionDate: 'la fecha de resolución', testValidFrom: 'la vigencia desde', testValidUntil: 'la vigencia hasta' };
const countLimits = {
  testRequiredInvoices: [1, 'Las facturas requeridas deben ser un número entero de 1 a 100.'],
  testRequiredCreditNotes: [0, 'Las notas crédito requeridas deben ser un número entero de 0 a 100.'],
  testRequiredDebitNotes: [0, 'Las notas débito requeridas deben ser un número entero de 0 a 100.'],
};

const refuse = (message) => {
  throw new HttpError(400, message);
};

export function isCalendarDate(text) {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!match) return false;
  const date = new Date(Date.UTC(Number(match[1]), Number(match[2]) - 1, Number(match[3])));
  return date.toISOString().slice(0, 10) === text;
}

// Standard base64 with its padding; anything else is refused rather than half-decoded.
function decodedCertificate(text) {
  if (typeof text !== 'string' || !/^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/.test(text) || text.length === 0) {
    refuse('El certificado no llegó como base64 válido.');
  }
  const bytes = Buffer.from(text, 'base64');
  if (bytes.length > maxCertificateBytes) refuse('El certificado supera el tamaño permitido de 280 KB.');
  return bytes;
}

function textField(body, key, stored) {
  const value = body[key];
  if (value === undefined) return stored[key];
  if (typeof value !== 'string') refuse('Cada dato de la activación DIAN debe ser texto.');
  const trimmed = value.trim();
  if (trimmed.length > maxTextLength) refuse(`Cada dato copiado de DIAN admite hasta ${maxTextLength} caracteres.`);
  return trimmed;
}

function flagField(body, key, stored) {
  const value = body[key];
  if (value === undefined) return stored[key];
  if (typeof value !== 'boolean') refuse('Las confirmaciones de la activación DIAN deben ser sí o no.');
  return value;
}

// The editable fields after a save: every check passes, or nothing is kept.
function editableOf(body, stored) {
  const next = {};
  for (const key of textKeys) next[key] = textField(body, key, stored);
  for (const key of ['portalAccessConfirmed', 'softwareModeAssociated']) next[key] = flagField(body, key, stored);

  next.testPrefix = textField(body, 'testPrefix', stored);
  if (!/^[A-Z0-9]{0,4}$/.test(next.testPrefix)) refuse('El prefijo de pruebas admite hasta 4 letras mayúsculas o números.');

  next.testRangeFrom = textField(body, 'testRangeFrom', stored);
  next.testRangeTo = textField(body, 'testRangeTo', stored);
  if (!/^\d*$/.test(next.testRangeFrom) || !/^\d*$/.test(next.testRangeTo)) refuse('Los rangos DIAN deben contener solo números.');
  if (next.testRangeFrom && next.testRangeTo && BigInt(next.testRangeFrom) > BigInt(next.testRangeTo)) {
    refuse('El rango inicial no puede superar el rango final.');
  }

  for (const [key, label] of Object.entries(dateKeys)) {
    next[key] = textField(body, key, stored);
    if (next[key] && !isCalendarDate(next[key])) refuse(`Revisa ${label}: debe ser una fecha válida.`);
  }

  for (const [key, [lowest, message]] of Object.entries(countLimits)) {
    const value = body[key] ?? stored[key];
    if (!Number.isInteger(value) || value < lowest || value > 100) refuse(message);
    next[key] = value;
  }

  next.issuerCityCode = textField(body, 'issuerCityCode', stored);
  if (!/^(\d{5})?$/.test(next.issuerCityCode)) refuse('El código DIAN/DANE del municipio tiene 5 números.');
  next.issuerOrganizationTypeCode = textField(body, 'issuerOrganizationTypeCode', stored);
  if (!organizationTypes.includes(next.issuerOrganizationTypeCode)) refuse('El tipo de contribuyente debe ser 1 (empresa) o 2 (persona natural).');
  next.issuerTaxSchemeCode = textField(body, 'issuerTaxSchemeCode', stored);
  if (!taxSchemes.includes(next.issuerTaxSchemeCode)) refuse('El impuesto principal debe ser 01, 04, ZA o ZZ.');

  const responsibilities = body.issuerTaxResponsibilities ?? stored.issuerTaxResponsibilities;
  if (!Array.isArray(responsibilities) || responsibilities.some((code) => typeof code !== 'string' || !/^[A-Z0-9-]{1,20}$/.test(code.trim()))) {
    refuse('Las responsabilidades fiscales deben ser códigos como R-99-PN.');
  }
  next.issuerTaxResponsibilities = responsibilities.map((code) => code.trim());
  return next;
}

// The protected values typed in this save; an empty text counts as not typed.
function protectedOf(body) {
  const typed = {};
  for (const key of [...protectedKeys, 'certificateFileName']) {
    const value = body[key];
    if (value === undefined || value === null || value === '') continue;
    if (typeof value !== 'string') refuse('Cada dato protegido debe ser texto.');
    typed[key] = value;
  }
  if (typed.softwarePin !== undefined && typed.softwarePin.length > 5) refuse('El PIN del software admite máximo 5 caracteres.');
  if (typed.technicalKey !== undefined && typed.technicalKey.length > maxTechnicalKeyLength) refuse('La llave técnica admite hasta 300 caracteres.');
  if (typed.certificatePassword !== undefined && typed.certificatePassword.length > maxPasswordLength) refuse('La contraseña del certificado es demasiado larga.');
  if ((typed.certificateBase64 === undefined) !== (typed.certificateFileName === undefined)) {
    refuse('Envía el certificado junto con el nombre de su archivo.');
  }
  if (typed.certificateBase64 !== undefined) {
    if (!/\.(p12|pfx)$/i.test(typed.certificateFileName.trim())) refuse('El certificado de firma debe ser un archivo .p12 o .pfx.');
    decodedCertificate(typed.certificateBase64);
    typed.certificateFileName = typed.certificateFileName.trim();
  }
  return typed;
}

export function createDianActivation(seed = {}) {
  const { connectorServiceConfigured = true, ...values } = structuredClone(seed);
  const stored = { ...structuredClone(editableDefaults), certificateFileName: '' };
  for (const key of Object.keys(stored)) if (values[key] !== undefined) stored[key] = values[key];
  const secrets = {};
  for (const key of protectedKeys) if (values[key]) secrets[key] = values[key];
  return { fields: stored, secrets, connectorServiceConfigured, preflightRefused: false };
}

export const hasTestNumbering = (fields) =>
  ['testAuthorizationNumber', 'testPrefix', 'testRangeFrom', 'testRangeTo', 'testValidFrom', 'testValidUntil'].every((key) => fields[key].trim() !== '');

export const issuerProfileReady = (fields) =>
  /^\d{5}$/.test(fields.issuerCityCode) && fields.issuerTaxResponsibilities.length > 0;

function stepsDone(activation) {
  const { fields, secrets } = activation;
  const portal = fields.portalAccessConfirmed;
  const software = fields.softwareModeAssociated && fields.softwareId !== '' && fields.testSetId !== '' && hasTestNumbering(fields);
  const protectedData = protectedKeys.every((key) => Boolean(secrets[key])) && issuerProfileReady(fields);
  return { portal, software, protectedData };
}

export function isReadyForTestSet(activation) {
  const { portal, software, protectedData } = stepsDone(activation);
  return portal && software && protectedData && activation.connectorServiceConfigured;
}

function nextStepOf(activation, run) {
  const { portal, software, protectedData } = stepsDone(activation);
  if (!portal) return 'access_dian_portal';
  if (!software) return 'associate_software';
  if (!protectedData) return 'store_protected_data';
  if (!activation.connectorServiceConfigured) return 'configure_connector_service';
  return run?.status === 'accepted' ? 'confirm_habilitation' : 'validate_and_run_test_set';
}

function isUntouched(activation) {
  const { fields, secrets } = activation;
  return Object.keys(secrets).length === 0 && JSON.stringify({ ...fields, certificateFileName: undefined }) === JSON.stringify({ ...editableDefaults, certificateFileName: undefined });
}

function statusOf(activation, run) {
  if (run?.status === 'accepted') return 'accepted';
  if (run?.status === 'running') return 'testing';
  if (activation.preflightRefused) return 'needs_attention';
  if (isReadyForTestSet(activation)) return 'ready_for_tests';
  return isUntouched(activation) ? 'not_started' : 'in_progress';
}

// The record as the server answers it: protected values only as flags.
export function configurationOf(tenantId, activation, run) {
  const { fields, secrets } = activation;
  return {
    tenantId,
    ...structuredClone(fields),
    status: statusOf(activation, run),
    nextStep: nextStepOf(activation, run),
    readyForAutomaticTestSet: isReadyForTestSet(activation),
    issuerProfileReady: issuerProfileReady(fields),
    connectorServiceConfigured: activation.connectorServiceConfigured,
    requiresOneTimePortalSession: !fields.portalAccessConfirmed,
    hasSoftwarePin: Boolean(secrets.softwarePin),
    hasTechnicalKey: Boolean(secrets.technicalKey),
    hasCertificate: Boolean(secrets.certificateBase64),
    hasCertificatePassword: Boolean(secrets.certificatePassword),
  };
}

export function saveDianActivation(activation, body) {
  if (typeof body !== 'object' || body === null || Array.isArray(body)) refuse('Envía los datos de la activación DIAN.');
  const fields = editableOf(body, activation.fields);
  const { certificateFileName, ...typed } = protectedOf(body);
  activation.fields = { ...fields, certificateFileName: certificateFileName ?? activation.fields.certificateFileName };
  activation.secrets = { ...activation.secrets, ...typed };
  activation.preflightRefused = false;
}
