import { isAcceptedLogoType, maxLogoBytes } from '../theme/logoFile';
import type { FieldProblem } from '../ui/fieldProblem';
import { accountTexts } from './accountTexts';

const usernamePattern = /^[a-z0-9][a-z0-9._-]{2,39}$/;
const emailPattern = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

export type IdentityField = 'username' | 'email' | 'currentPassword';

/** The request to save, or the first problem of the identity form. */
export function checkIdentityForm(form: Record<IdentityField, string>):
  | { ok: true; request: { email: string; username: string; currentPassword: string } }
  | { ok: false; problem: FieldProblem<IdentityField> } {
  const email = form.email.trim().toLowerCase();
  const username = form.username.trim().toLowerCase();
  if (!usernamePattern.test(username)) return { ok: false, problem: { field: 'username', text: accountTexts.usernameInvalid } };
  if (!emailPattern.test(email)) return { ok: false, problem: { field: 'email', text: accountTexts.emailInvalid } };
  if (!form.currentPassword) return { ok: false, problem: { field: 'currentPassword', text: accountTexts.currentPasswordMissing } };
  return { ok: true, request: { email, username, currentPassword: form.currentPassword } };
}

/** The first problem of a new password typed in the dialog, or null. */
export function newPasswordProblem(password: string, confirmation: string): FieldProblem<'password' | 'confirmation'> | null {
  if (password.length < 10) return { field: 'password', text: accountTexts.passwordTooShort };
  if (password !== confirmation) return { field: 'confirmation', text: accountTexts.passwordsDiffer };
  return null;
}

/** The first problem of a chosen logo file, or null. */
export function logoFileProblem(file: { type: string; size: number }): string | null {
  if (!isAcceptedLogoType(file)) return accountTexts.logoWrongType;
  if (file.size > maxLogoBytes) return accountTexts.logoTooLarge;
  return null;
}
