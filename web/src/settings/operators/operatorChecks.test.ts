// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { checkNewOperator, checkOperatorIdentity, newPasswordProblem, type NewOperatorForm } from './operatorChecks';

const domain = 'usuarios.tendral.local';
const laura: NewOperatorForm = { displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura@correo.co', password: 'secreta1', confirmation: 'secreta1' };
const completeText = 'Completa el nombre, usuario y correo del nuevo operador.';
const usernameText = 'El usuario debe tener entre 3 y 40 caracteres: letras, números, punto, guion o guion bajo.';

describe('the checks before creating an operator', () => {
  it('sends the trimmed name and the user name and e-mail in lower case, the password as typed', () => {
    const checked = checkNewOperator({ ...laura, displayName: '  Laura Gómez ', username: ' Laura.Caja ', email: ' Laura@Correo.CO ', password: ' clave ', confirmation: ' clave ' }, domain);
    expect(checked.body).toEqual({ displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura@correo.co', password: ' clave ' });
  });

  it.each([
    ['a one-letter name', { displayName: ' L ' }, completeText],
    ['a blank e-mail', { email: '   ' }, completeText],
    ['a blank user name', { username: '  ' }, completeText],
    ['a two-letter user name', { username: 'ab' }, usernameText],
    ['a user name that starts with an underscore', { username: '_caja' }, usernameText],
    ['a user name with a letter outside a to z', { username: 'peña' }, usernameText],
    ['a user name of 41 characters', { username: 'a'.repeat(41) }, usernameText],
    ['a synthetic e-mail in capitals', { email: 'LAURA@USUARIOS.TENDRAL.LOCAL' }, 'Usa un correo real para recuperar la clave cuando se necesite.'],
    ['a five-character password', { password: '12345', confirmation: '12345' }, 'Usa una clave de al menos 6 caracteres.'],
    ['a different confirmation', { confirmation: 'secreta2' }, 'Las claves del nuevo operador no coinciden.'],
    // The first failure wins: a short name hides the bad user name and password.
    ['several faults at once', { displayName: 'L', username: '_x', password: '1' }, completeText],
    ['a bad user name with a synthetic e-mail', { username: 'ab', email: `x@${domain}` }, usernameText],
  ])('refuses %s', (_case, changes, text) => {
    expect(checkNewOperator({ ...laura, ...changes }, domain)).toEqual({ problem: text });
  });

  it.each(['abc', 'a'.repeat(40), '9.caja_norte-2'])('accepts the user name %s', (username) => {
    expect(checkNewOperator({ ...laura, username }, domain).body?.username).toBe(username);
  });
});

describe('the checks before changing an identity', () => {
  it('sends the trimmed name and the e-mail in lower case', () => {
    expect(checkOperatorIdentity({ displayName: ' Bodega Central ', email: ' Bodega@Correo.CO ' }, domain)).toEqual({ body: { displayName: 'Bodega Central', email: 'bodega@correo.co' } });
  });

  it.each([
    ['a one-letter name', { displayName: 'B', email: 'bodega@correo.co' }, 'Escribe un nombre válido y un correo real del operador.'],
    ['an empty e-mail', { displayName: 'Bodega', email: ' ' }, 'Escribe un nombre válido y un correo real del operador.'],
    ['the temporary alias kept', { displayName: 'Bodega', email: `Bodega@${domain.toUpperCase()}` }, 'Reemplaza el alias temporal por un correo real del operador.'],
  ])('refuses %s', (_case, form, text) => {
    expect(checkOperatorIdentity(form, domain)).toEqual({ problem: text });
  });
});

describe('the checks of a replacement password', () => {
  it.each([
    ['12345', '12345', 'Usa una clave de al menos 6 caracteres.'],
    ['123456', '123457', 'Las claves no coinciden.'],
    ['123456', '123456', null],
  ])('of %s confirmed as %s give %s', (password, confirmation, problem) => {
    expect(newPasswordProblem(password, confirmation, 'Las claves no coinciden.')).toBe(problem);
  });
});
