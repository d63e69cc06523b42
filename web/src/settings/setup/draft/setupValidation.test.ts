import { normalizeUsername } from '../../../core/auth/loginIdentifier';
import { newSetupUser, type SetupUser } from './setupUser';
import { duplicateUserIds, isValidLoginIdentifier, isValidSetupEmail, isValidSetupUser, normalizeEmail, validateSetupUsers } from './setupValidation';

function user(fields: Partial<SetupUser>): SetupUser {
  return { ...newSetupUser(), displayName: 'Ana Ruiz', username: 'ana', email: 'ana@tienda.co', password: 'secreto1', ...fields };
}

describe('login identifiers', () => {
  it('lower-cases by each locale after trimming', () => {
    expect(normalizeUsername('  Caja.Norte ')).toBe('caja.norte');
    expect(normalizeEmail(' ISABEL@Tienda.CO ')).toBe('isabel@tienda.co');
  });

  it.each([
    ['Caja.Norte', true],
    ['caja_norte-2', true],
    ['abc', true],
    ['a'.repeat(40), true],
    ['ab', false],
    ['a'.repeat(41), false],
    ['.caja', false],
    ['-caja', false],
    ['ñandu', false],
    ['caja norte', false],
    ['a@b.co', true],
    ['a@b', false],
    ['a b@c.co', false],
  ])('%s valid: %s', (text, valid) => {
    expect(isValidLoginIdentifier(text)).toBe(valid);
  });

  it.each([
    [' Ana@Tienda.CO ', true],
    ['ana@tienda', false],
    ['@tienda.co', false],
  ])('setup e-mail %s valid: %s', (text, valid) => {
    expect(isValidSetupEmail(text)).toBe(valid);
  });
});

describe('setup users', () => {
  it.each<[string, Partial<SetupUser>, boolean]>([
    ['a complete user', {}, true],
    ['a username typed with capitals', { username: 'Caja.Norte' }, true],
    ['a name of one letter', { displayName: ' A ' }, false],
    ['a username that is an e-mail', { username: 'a@b.co' }, false],
    ['a username of two letters', { username: 'ab' }, false],
    ['an e-mail without domain', { email: 'ana@' }, false],
    ['a password of five characters', { password: '12345' }, false],
  ])('%s', (_case, fields, valid) => {
    expect(isValidSetupUser(user(fields))).toBe(valid);
  });

  it('marks both users whose e-mails differ only in case or blanks, and only those', () => {
    const first = user({ id: 'u1', username: 'ana', email: 'Ana@Tienda.co' });
    const second = user({ id: 'u2', username: 'beto', email: ' ana@tienda.CO ' });
    const third = user({ id: 'u3', username: 'caro', email: 'caro@tienda.co' });
    expect(duplicateUserIds([first, second, third])).toEqual(new Set(['u1', 'u2']));
  });

  it('marks users sharing a username after normalizing, and not users whose fields are still blank', () => {
    const users = [
      user({ id: 'u1', username: 'Caja.Norte', email: 'a@t.co' }),
      user({ id: 'u2', username: 'caja.norte ', email: 'b@t.co' }),
      user({ id: 'u3', username: '', email: '' }),
      user({ id: 'u4', username: '', email: '' }),
    ];
    expect(duplicateUserIds(users)).toEqual(new Set(['u1', 'u2']));
  });

  it.each<[string, SetupUser[], boolean]>([
    ['Dirección and an operator', [user({ role: 'direction' }), user({ username: 'caja1', email: 'caja1@t.co' })], true],
    ['no users', [], false],
    ['an operator first', [user({ role: 'operator' })], false],
    ['a shared e-mail', [user({ role: 'direction' }), user({ username: 'caja1', email: 'ANA@tienda.co' })], false],
    ['an invalid second user', [user({ role: 'direction' }), user({ username: 'caja1', email: 'caja1@t.co', password: '' })], false],
  ])('the list with %s', (_case, users, valid) => {
    expect(validateSetupUsers(users)).toBe(valid);
  });
});
