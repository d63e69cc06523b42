import { isEmailAddress } from '../../shared/emailAddress.mjs';
import { issueSession } from '../../hosted/auth/hostedAuth.mjs';
import { HttpError } from '../../http/httpIo.mjs';
import { userByLogin } from '../../shared/world.mjs';

// The remote API server's own sign-in by username and the account identity.

export function usernameLogin(world, body) {
  const user = userByLogin(world, body.username);
  if (!user || typeof body.password !== 'string' || user.password !== body.password) {
    throw new HttpError(401, 'Usuario o contraseña incorrectos.');
  }
  const session = issueSession(world, user);
  return { accessToken: session.access_token, refreshToken: session.refresh_token };
}

export function identityOf(user) {
  return {
    email: user.email,
    username: user.username,
    ...(user.pendingEmail ? { pendingEmail: user.pendingEmail } : {}),
  };
}

// A first letter or digit, then 2 to 39 letters, digits, dots, dashes or underscores, in lower case.
export const usernamePattern = /^[a-z0-9][a-z0-9._-]{2,39}$/;

// A new username applies at once; a new e-mail waits for its confirmation mail.
export function updateAccountIdentity(world, user, body) {
  const username = String(body.username ?? '').trim().toLowerCase();
  const email = String(body.email ?? '').trim().toLowerCase();
  if (typeof body.currentPassword !== 'string' || body.currentPassword !== user.password) {
    throw new HttpError(400, 'La clave actual no es correcta.');
  }
  if (!usernamePattern.test(username)) throw new HttpError(400, 'El usuario no es válido.');
  if (!isEmailAddress(email)) throw new HttpError(400, 'El correo no es válido.');
  const holder = userByLogin(world, username);
  if (holder && holder.id !== user.id) throw new HttpError(409, 'Ese usuario ya está en uso.');
  const emailHolder = world.usersByEmail.get(email);
  if (emailHolder && emailHolder.id !== user.id) throw new HttpError(409, 'Ese correo ya está en uso.');
  user.username = username;
  let warning;
  if (email !== user.email) {
    user.pendingEmail = email;
    world.mailbox.push({ to: email, subject: 'Confirma tu nuevo correo', link: null, sentAt: new Date().toISOString() });
  } else if (user.pendingEmail) {
    user.pendingEmail = null;
    warning = 'Cancelamos el cambio de correo pendiente.';
  }
  return { identity: identityOf(user), ...(warning ? { warning } : {}) };
}
