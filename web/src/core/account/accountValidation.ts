import { isAcceptedLogoType, maxLogoBytes } from '../theme/logoFile';
import { accountTexts } from './accountTexts';

const usernamePattern = /^[a-z0-9][a-z0-9._-]{2,39}$/;
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

/** The request to save, or the first problem of the identity form. */
export function checkIdentityForm(form: { username: string; email: string; currentPassword: string }):
  | { ok: true; request: { email: string; username: string; currentPassword: string } }
  | { ok: false; problem: string } {
  const email = form.email.trim().toLowerCase();
  const username = form.username.trim().toLowerCase();
  if (!usernamePattern.test(username)) return { ok: false, problem: accountTexts.usernameInvalid };
  if (!emailPattern.test(email)) return { ok: false, problem: accountTexts.emailInvalid };
  if (!form.currentPassword) return { ok: false, problem: accountTexts.currentPasswordMissing };
  return { ok: true, request: { email, username, currentPassword: form.currentPassword } };
}

/** The first problem of a new password typed in the dialog, or null. */
export function newPasswordProblem(password: string, confirmation: string): string | null {
  if (password.length < 10) return accountTexts.passwordTooShort;
  if (password !== confirmation) return accountTexts.passwordsDiffer;
  return null;
}

/** The first problem of a chosen logo file, or null. */
export function logoFileProblem(file: { type: string; size: number }): string | null {
  if (!isAcceptedLogoType(file)) return accountTexts.logoWrongType;
  if (file.size > maxLogoBytes) return accountTexts.logoTooLarge;
  return null;
}
