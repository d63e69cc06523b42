import { randomUUID } from 'node:crypto';
import { isTenantOperator } from '../../shared/access.mjs';
import { usernamePattern } from './accountIdentity.mjs';
import { isEmailAddress } from '../../shared/emailAddress.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { isSyntheticAddress } from '../../shared/syntheticDomain.mjs';
import { userByLogin } from '../../shared/world.mjs';

// The owner's management of the tenant's operator accounts: list, create,
// correct name and e-mail, replace the password. A change applies to the next
// sign-in at once and leaves the operator's open sessions alone. Passwords are
// only compared and stored, never answered.

export function operatorAccount(world, user) {
  return {
    userId: user.id,
    displayName: user.displayName,
    username: user.username,
    email: user.email,
    hasRecoveryEmail: user.email !== '' && !isSyntheticAddress(world, user.email),
    loginIdentifier: user.username || user.email,
  };
}

// The tenant's operators in the order they joined.
export function operatorAccountsOf(world, tenantId) {
  return [...world.usersById.values()].filter((user) => isTenantOperator(user, tenantId)).map((user) => operatorAccount(world, user));
}

function checkedDisplayName(value) {
  const name = typeof value === 'string' ? value.trim() : '';
  if (name.length < 2 || name.length > 120) throw new HttpError(400, 'El nombre del operador debe tener entre 2 y 120 caracteres.');
  return name;
}

// The address the operator signs in with and recovers the password at; `owner` may already hold it.
function checkedEmail(world, value, owner) {
  const email = typeof value === 'string' ? value.trim().toLowerCase() : '';
  if (email.length > 160 || !isEmailAddress(email)) throw new HttpError(400, 'El correo del operador no es válido.');
  if (isSyntheticAddress(world, email)) throw new HttpError(400, 'Usa un correo real del operador, no un alias temporal.');
  const holder = world.usersByEmail.get(email);
  if (holder && holder !== owner) throw new HttpError(409, 'Ese correo ya está en uso.');
  return email;
}

function checkedPassword(value) {
  if (typeof value !== 'string' || value.length < 6 || value.length > 128) {
    throw new HttpError(400, 'La clave debe tener entre 6 y 128 caracteres.');
  }
  return value;
}

// Sent as typed: the page lower-cases it, and a capital here means a faulty client.
function checkedUsername(world, value) {
  const username = typeof value === 'string' ? value.trim() : '';
  if (!usernamePattern.test(username)) {
    throw new HttpError(400, 'El usuario debe tener entre 3 y 40 caracteres: letras minúsculas, números, punto, guion o guion bajo.');
  }
  if (userByLogin(world, username)) throw new HttpError(409, 'Ese usuario ya está en uso.');
  return username;
}

export function createOperator(world, tenant, body) {
  const displayName = checkedDisplayName(body.displayName);
  const username = checkedUsername(world, body.username);
  const email = checkedEmail(world, body.email, null);
  const password = checkedPassword(body.password);
  const user = {
    id: randomUUID(),
    email,
    password,
    appMetadata: {},
    username,
    displayName,
    pendingEmail: null,
    memberships: [{ tenantId: tenant.id, role: 'operator', status: 'active' }],
  };
  world.usersById.set(user.id, user);
  world.usersByEmail.set(email, user);
  return user;
}

export function operatorNamed(world, tenant, userId) {
  const user = world.usersById.get(userId);
  if (!user || !isTenantOperator(user, tenant.id)) throw new HttpError(404, 'No encontramos ese operador en esta empresa.');
  return user;
}

export function updateIdentity(world, user, body) {
  const displayName = checkedDisplayName(body.displayName);
  const email = checkedEmail(world, body.email, user);
  world.usersByEmail.delete(user.email);
  world.usersByEmail.set(email, user);
  user.email = email;
  user.displayName = displayName;
  // The owner's address replaces any change the operator had still to confirm.
  user.pendingEmail = null;
  return user;
}

export function resetPassword(user, body) {
  user.password = checkedPassword(body.password);
  return user;
}
