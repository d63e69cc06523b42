import type { SetupUser } from '../draft/setupUser';
import { duplicateUserIds } from '../draft/setupValidation';

export interface UserDuplicates {
  usernames: Set<string>;
  emails: Set<string>;
}

/**
 * Which users repeat a username and which repeat an e-mail, so each field says which one clashes.
 * Each check blanks the other field, which the duplicate rule never counts.
 */
export function userDuplicates(users: readonly SetupUser[]): UserDuplicates {
  return {
    usernames: duplicateUserIds(users.map((user) => ({ ...user, email: '' }))),
    emails: duplicateUserIds(users.map((user) => ({ ...user, username: '' }))),
  };
}
