import { normalizeUsername } from '../../../core/auth/loginIdentifier';
import type { SetupUser } from './setupUser';

export function normalizeEmail(text: string): string {
  return text.trim().toLocaleLowerCase('en-US');
}

const emailShape = /^\S+@\S+\.\S+$/;
const usernameShape = /^[a-z0-9][a-z0-9._-]{2,39}$/;

/** A login is an e-mail, or a username of 3 to 40 plain characters starting with a letter or digit. */
export function isValidLoginIdentifier(text: string): boolean {
  const login = normalizeUsername(text);
  return login.includes('@') ? emailShape.test(login) : usernameShape.test(login);
}

export function isValidSetupEmail(text: string): boolean {
  return emailShape.test(normalizeEmail(text));
}

export function isValidSetupUser(user: SetupUser): boolean {
  return (
    user.displayName.trim().length >= 2 &&
    !user.username.includes('@') &&
    isValidLoginIdentifier(user.username) &&
    isValidSetupEmail(user.email) &&
    user.password.length >= 6
  );
}

/** Ids of the users whose normalized username or e-mail another user also has. */
export function duplicateUserIds(users: readonly SetupUser[]): Set<string> {
  const marked = new Set<string>();
  const markShared = (keyOf: (user: SetupUser) => string) => {
    const firstWith = new Map<string, string>();
    for (const user of users) {
      const key = keyOf(user);
      if (!key) continue;
      const first = firstWith.get(key);
      if (first === undefined) firstWith.set(key, user.id);
      else marked.add(first).add(user.id);
    }
  };
  markShared((user) => normalizeUsername(user.username));
  markShared((user) => normalizeEmail(user.email));
  return marked;
}

export function validateSetupUsers(users: readonly SetupUser[]): boolean {
  return (
    users.length > 0 &&
    users[0].role === 'direction' &&
    users.every(isValidSetupUser) &&
    duplicateUserIds(users).size === 0
  );
}
