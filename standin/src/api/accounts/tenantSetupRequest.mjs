import { usernamePattern } from './accountIdentity.mjs';
import { isEmailAddress } from '../../shared/emailAddress.mjs';
import { HttpError } from '../../http/httpIo.mjs';

// The checks of a self-service tenant setup: the body is refused whole, with
// the first fault found, before anything is created.

export const setupPaymentMethodChoices = ['Efectivo', 'Tarjeta', 'Transferencia', 'Nequi / Daviplata'];
const creditTermDays = [7, 15, 30, 45, 60];

const requiredTexts = {
  businessName: 'el nombre del negocio',
  legalName: 'el nombre o razón social',
  address: 'la dirección principal',
  department: 'el departamento',
  city: 'la ciudad',
  businessEmail: 'el correo del negocio',
  branchName: 'la primera sucursal',
  warehouseName: 'la primera bodega',
  invoiceMessage: 'el mensaje para tus clientes',
};
const optionalTexts = [
  'taxpayerType',
  'identificationType',
  'verificationDigit',
  'economicActivityCode',
  'taxResponsibilities',
  'phone',
  'sellerName',
  'website',
  'socialMedia',
];
const choices = {
  cashRule: { values: ['shift', 'daily'], message: 'La regla de caja debe ser por turno o diaria.' },
  printFormat: { values: ['ticket', 'letter'], message: 'El formato de impresión debe ser ticket o carta.' },
  electronicInvoice: { values: ['activate', 'already-active', 'later'], message: 'Elige una ruta válida para la facturación electrónica.' },
};

const refuse = (message) => {
  throw new HttpError(400, message);
};

function texts(body) {
  const checked = {};
  for (const [key, label] of Object.entries(requiredTexts)) {
    const value = typeof body[key] === 'string' ? body[key].trim() : '';
    if (!value) refuse(`Completa ${label}.`);
    checked[key] = value;
  }
  for (const key of optionalTexts) {
    if (body[key] !== undefined && typeof body[key] !== 'string') refuse(`El campo ${key} debe ser un texto.`);
    checked[key] = (body[key] ?? '').trim();
  }
  checked.businessEmail = checked.businessEmail.toLowerCase();
  if (!isEmailAddress(checked.businessEmail)) refuse('El correo del negocio no es válido.');
  const nit = typeof body.nit === 'string' ? body.nit.trim() : '';
  if (nit.length < 3 || nit.length > 40) refuse('El NIT o cédula debe tener entre 3 y 40 caracteres.');
  checked.nit = nit;
  return checked;
}

function checkedUser(entry, position) {
  const of = position === 0 ? 'del usuario principal' : `del usuario ${position + 1}`;
  const user = entry !== null && typeof entry === 'object' ? entry : {};
  const displayName = typeof user.displayName === 'string' ? user.displayName.trim() : '';
  if (displayName.length < 2) refuse(`Escribe el nombre ${of} (mínimo 2 caracteres).`);
  // Sent lower-cased by the page; a capital here means a faulty client.
  const username = typeof user.username === 'string' ? user.username.trim() : '';
  if (!usernamePattern.test(username)) {
    refuse(`El nombre de usuario ${of} debe tener entre 3 y 40 caracteres: letras minúsculas, números, punto, guion o guion bajo.`);
  }
  const email = typeof user.email === 'string' ? user.email.trim().toLowerCase() : '';
  if (!isEmailAddress(email)) refuse(`El correo ${of} no es válido.`);
  if (typeof user.password !== 'string' || user.password.length < 6) refuse(`La contraseña ${of} debe tener mínimo 6 caracteres.`);
  if (!['direction', 'operator'].includes(user.role)) refuse(`El rol ${of} debe ser Dirección u Operador POS.`);
  return { displayName, username, email, password: user.password, role: user.role };
}

function users(list) {
  if (!Array.isArray(list) || list.length === 0) refuse('Crea al menos el usuario de Dirección.');
  const checked = list.map(checkedUser);
  if (checked[0].role !== 'direction') refuse('El primer usuario debe ser de Dirección.');
  for (const key of ['username', 'email']) {
    const seen = new Set();
    for (const user of checked) {
      if (seen.has(user[key])) refuse(key === 'username' ? `El nombre de usuario ${user.username} está repetido.` : `El correo ${user.email} está repetido.`);
      seen.add(user[key]);
    }
  }
  return checked;
}

function paymentMethods(list) {
  const valid =
    Array.isArray(list) &&
    list.length > 0 &&
    list.every((name) => setupPaymentMethodChoices.includes(name)) &&
    new Set(list).size === list.length;
  if (!valid) refuse(`Elige uno o más medios de pago, sin repetir, entre: ${setupPaymentMethodChoices.join(', ')}.`);
  return [...list];
}

// The request as the creation uses it, or an HttpError 400 in Spanish.
export function checkedSetupRequest(body) {
  const request = body !== null && typeof body === 'object' && !Array.isArray(body) ? body : {};
  const checked = { ...texts(request), users: users(request.users), paymentMethods: paymentMethods(request.paymentMethods) };
  for (const [key, { values, message }] of Object.entries(choices)) {
    if (!values.includes(request[key])) refuse(message);
    checked[key] = request[key];
  }
  if (typeof request.creditEnabled !== 'boolean') refuse('Indica si darás crédito propio.');
  checked.creditEnabled = request.creditEnabled;
  if (!creditTermDays.includes(request.creditTermDays)) refuse('El plazo del crédito debe ser de 7, 15, 30, 45 o 60 días.');
  checked.creditTermDays = request.creditTermDays;
  // A huge typed base is refused, never rounded into another amount.
  if (!Number.isSafeInteger(request.initialCashBalanceCop) || request.initialCashBalanceCop < 0) {
    refuse('La base inicial debe ser un valor en pesos enteros, cero o más.');
  }
  checked.initialCashBalanceCop = request.initialCashBalanceCop;
  return checked;
}
