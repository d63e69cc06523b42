import { describe, expect, it } from 'vitest';
import { checkIdentityForm, logoFileProblem, newPasswordProblem } from './accountValidation';
import { newPasswordProblem as recoveryPasswordProblem } from '../auth/NewPasswordScreen';

const usernameRule = 'El usuario debe tener entre 3 y 40 caracteres: letras, números, punto, guion o guion bajo.';

const valid = { username: 'ana.gomez', email: 'ana@tienda.co', currentPassword: 'secreta' };

describe('account dialog checks', () => {
  it.each([
    { name: 'two characters', username: 'ab', problem: usernameRule },
    { name: 'leading underscore', username: '_ana', problem: usernameRule },
    { name: 'forty-one characters', username: 'a'.repeat(41), problem: usernameRule },
    { name: 'a point in the middle', username: 'ana.gomez', problem: null },
  ])('username with $name', ({ username, problem }) => {
    const result = checkIdentityForm({ ...valid, username });
    expect(result.ok ? null : result.problem).toEqual(problem && { field: 'username', text: problem });
  });

  it('saves capitals in lower case and checks e-mail before the current password', () => {
    expect(checkIdentityForm({ ...valid, username: ' Ana.Gomez ', email: 'ANA@Tienda.CO' })).toEqual({
      ok: true,
      request: { username: 'ana.gomez', email: 'ana@tienda.co', currentPassword: 'secreta' },
    });
    expect(checkIdentityForm({ ...valid, email: 'ana@tienda', currentPassword: '' })).toEqual({ ok: false, problem: { field: 'email', text: 'Escribe un correo válido.' } });
    expect(checkIdentityForm({ ...valid, currentPassword: '' })).toEqual({ ok: false, problem: { field: 'currentPassword', text: 'Escribe tu clave actual para confirmar este cambio.' } });
  });

  it('a logo of exactly 2 MiB is accepted, one byte more is refused, and only PNG, JPEG and WebP', () => {
    expect(logoFileProblem({ type: 'image/png', size: 2_097_152 })).toBeNull();
    expect(logoFileProblem({ type: 'image/png', size: 2_097_153 })).toBe('El logo debe pesar máximo 2 MB.');
    expect(logoFileProblem({ type: 'image/svg+xml', size: 10 })).toBe('Usa una imagen PNG, JPG o WebP.');
  });

  it('the dialog asks 10 characters of a new password, the recovery screen 6', () => {
    expect(newPasswordProblem('123456789', '123456789')).toEqual({ field: 'password', text: 'Usa mínimo 10 caracteres.' });
    expect(newPasswordProblem('1234567890', '1234567891')).toEqual({ field: 'confirmation', text: 'Las claves no coinciden.' });
    expect(newPasswordProblem('1234567890', '1234567890')).toBeNull();
    expect(recoveryPasswordProblem('123456', '123456')).toBeNull();
    expect(recoveryPasswordProblem('12345', '12345')).toEqual({ field: 'password', text: 'Usa una clave de al menos 6 caracteres.' });
    expect(recoveryPasswordProblem('123456', '123457')).toEqual({ field: 'confirmation', text: 'Las claves no coinciden.' });
  });
});
