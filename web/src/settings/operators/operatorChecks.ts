// The checks the owner's forms make before anything is sent; each stops at its first refusal.
import type { NewOperator, OperatorIdentity } from './operatorRequests';
import { isSyntheticLoginEmail } from './operatorRecords';
import { operatorCheckTexts as texts } from './operatorTexts';

export interface NewOperatorForm {
  displayName: string;
  username: string;
  email: string;
  password: string;
  confirmation: string;
}

export type CheckResult<T> = { body: T; problem?: undefined } | { problem: string; body?: undefined };

const usernamePattern = /^[a-z0-9][a-z0-9._-]{2,39}$/;
const minimumPasswordLength = 6;

/** The password is taken as typed: blanks are characters of it. */
export function newPasswordProblem(password: string, confirmation: string, differText: string): string | null {
  if (password.length < minimumPasswordLength) return texts.shortPassword;
  if (password !== confirmation) return differText;
  return null;
}

export function checkNewOperator(form: NewOperatorForm, domain?: string): CheckResult<NewOperator> {
  const displayName = form.displayName.trim();
  const email = form.email.trim().toLowerCase();
  const username = form.username.trim().toLowerCase();
  if (displayName.length < 2 || !email || !username) return { problem: texts.incomplete };
  if (!usernamePattern.test(username)) return { problem: texts.username };
  if (isSyntheticLoginEmail(email, domain)) return { problem: texts.syntheticOnCreate };
  const passwordProblem = newPasswordProblem(form.password, form.confirmation, texts.newPasswordsDiffer);
  if (passwordProblem) return { problem: passwordProblem };
  return { body: { displayName, email, password: form.password, username } };
}

export function checkOperatorIdentity(form: OperatorIdentity, domain?: string): CheckResult<OperatorIdentity> {
  const displayName = form.displayName.trim();
  const email = form.email.trim().toLowerCase();
  if (displayName.length < 2 || !email) return { problem: texts.identityIncomplete };
  if (isSyntheticLoginEmail(email, domain)) return { problem: texts.syntheticOnIdentity };
  return { body: { displayName, email } };
}
