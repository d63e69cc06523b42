// @vitest-environment node
import { describe, expect, it } from 'vitest';
import { ApiResponseError } from '../../core/api/apiErrors';
import { describeOperatorLoadError, isSyntheticLoginEmail, needsEmailMigration, normalizeOperatorAccount, operatorInitials, type OperatorAccount } from './operatorRecords';

const domain = 'usuarios.tendral.local';

function account(changes: Partial<OperatorAccount>): OperatorAccount {
  return { userId: 'user-1', displayName: 'Laura Gómez', username: 'laura.caja', email: 'laura@correo.co', hasRecoveryEmail: true, loginIdentifier: 'laura.caja', ...changes };
}

describe('the operator account helpers', () => {
  it.each([
    ['laura gómez', 'LG'],
    ['Ana', 'A'],
    ['juan carlos pérez', 'JC'],
    ['  óscar   de la   hoz ', 'ÓD'],
  ])('takes the initials of "%s" as %s', (name, initials) => {
    expect(operatorInitials(name)).toBe(initials);
  });

  it.each([
    ['bodega@usuarios.tendral.local', true],
    ['BODEGA@Usuarios.Tendral.LOCAL', true],
    ['bodega@correo.co', false],
    ['usuarios.tendral.local@correo.co', false],
    ['bodega@sub.usuarios.tendral.local', false],
    ['', false],
  ])('tells whether %s is a synthetic login address (%s)', (email, synthetic) => {
    expect(isSyntheticLoginEmail(email, domain)).toBe(synthetic);
  });

  it('finds no synthetic address while no domain is configured', () => {
    expect(isSyntheticLoginEmail('bodega@', '')).toBe(false);
  });

  it.each([
    ['a real recovery e-mail', {}, false],
    ['no recovery e-mail', { email: '', hasRecoveryEmail: false }, true],
    ['a synthetic e-mail', { email: 'bodega@USUARIOS.tendral.local' }, true],
    ['a synthetic sign-in identifier', { loginIdentifier: 'bodega@usuarios.tendral.local' }, true],
  ])('asks to migrate an account with %s: %s', (_case, changes, migrate) => {
    expect(needsEmailMigration(account(changes), domain)).toBe(migrate);
  });

  it('signs in with the e-mail whenever there is one', () => {
    expect(normalizeOperatorAccount(account({})).loginIdentifier).toBe('laura@correo.co');
    expect(normalizeOperatorAccount(account({ email: '' })).loginIdentifier).toBe('laura.caja');
  });

  it.each([
    ['the server\'s generic failure', new ApiResponseError(500, 'Unexpected Error while listing'), 'Encontramos un acceso antiguo incompleto. Intenta nuevamente; los operadores válidos aparecerán sin bloquearse entre sí.'],
    ['another failure', new ApiResponseError(403, 'Sin permiso para administrar.'), 'Sin permiso para administrar.'],
    ['something that is not an error', 'boom', 'Intenta nuevamente. El resto de Configuración sigue disponible.'],
    ['an error without text', new Error(''), 'Intenta nuevamente. El resto de Configuración sigue disponible.'],
  ])('describes %s on the list read', (_case, failure, text) => {
    expect(describeOperatorLoadError(failure)).toBe(text);
  });
});
